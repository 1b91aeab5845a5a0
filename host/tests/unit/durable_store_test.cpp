#include "durable_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class durable_store_test : public testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ventola-almacen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    folder_ = root_ / "almacen";
  }
  void TearDown() override { fs::remove_all(root_); }

  ventola::DurableStore open() {
    auto store = ventola::DurableStore::open(folder_.string());
    EXPECT_TRUE(store) << (store ? "" : store.failure().description);
    return std::move(store.value());
  }

  static std::vector<std::pair<std::string, std::string>> sorted(
      std::vector<std::pair<std::string, std::string>> entries) {
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  fs::path root_, folder_;
};

TEST_F(durable_store_test, keeps_what_was_written_across_opens) {
  {
    auto store = open();
    EXPECT_EQ(store.put("\"ventola:a\"", "\"uno\""), 0);
    EXPECT_EQ(store.put("\"ventola:b\"", "\"dos\""), 0);
    EXPECT_EQ(store.put("\"ventola:a\"", "\"tres\""), 0);
    EXPECT_EQ(store.put("\"ventola:vacio\"", ""), 0);
    EXPECT_EQ(store.remove("\"ventola:b\""), 0);
    EXPECT_EQ(store.remove("\"ventola:nunca\""), 0);  // already gone is done
  }
  EXPECT_EQ(sorted(open().readAll()),
            (std::vector<std::pair<std::string, std::string>>{{"\"ventola:a\"", "\"tres\""},
                                                              {"\"ventola:vacio\"", ""}}));
  EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(durable_store_test, refuses_what_it_could_not_list_back) {
  auto store = open();
  struct Row {
    std::string key, value;
  };
  for (const auto& row :
       {Row{"", "x"}, Row{std::string(ventola::DurableStore::kMaxKeyBytes + 1, 'k'), "x"},
        Row{"\"k\"", "a\nb"}}) {
    EXPECT_EQ(store.put(row.key, row.value), EINVAL) << row.key.size();
  }
  EXPECT_EQ(store.put(std::string(ventola::DurableStore::kMaxKeyBytes, 'k'), "x"), 0);
  EXPECT_EQ(store.remove(""), EINVAL);
  EXPECT_EQ(store.readAll().size(), 1u);
}

TEST_F(durable_store_test, a_key_never_names_a_path) {
  auto store = open();
  for (const char* key : {"../fuera", "/etc/passwd", "a/b", ".", "..", "\x01\xff"}) {
    EXPECT_EQ(store.put(key, "x"), 0) << key;
  }
  EXPECT_FALSE(fs::exists(root_ / "fuera"));
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().parent_path(), folder_);
    EXPECT_TRUE(entry.is_regular_file());
  }
  EXPECT_EQ(store.readAll().size(), 6u);
}

TEST_F(durable_store_test, a_write_cut_short_or_a_stray_file_is_not_a_value) {
  auto store = open();
  ASSERT_EQ(store.put("k", "entero"), 0);
  // A temporary file left by a process killed mid-write, and files this store never makes.
  for (const char* name : {".6b.tmp", "6", "zz", "notas.txt"}) {
    std::ofstream(folder_ / name) << "basura";
  }
  std::ofstream(folder_ / ventola::fileNameForKey("con-salto")) << "a\nb";
  EXPECT_EQ(store.readAll(), (std::vector<std::pair<std::string, std::string>>{{"k", "entero"}}));
}

TEST(durable_store_names, round_trip_and_reject_foreign_names) {
  for (const std::string& key :
       {std::string("ventola:a"), std::string("\"ventola:borrador:liquidacion\""),
        std::string("\0\n", 2)}) {
    const std::string name = ventola::fileNameForKey(key);
    EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos);
    EXPECT_EQ(ventola::keyForFileName(name), key);
  }
  for (const char* name : {"", "6", "6G", "6B", ".6b", "6b.tmp"}) {
    EXPECT_FALSE(ventola::keyForFileName(name)) << name;
  }
}

TEST(durable_store_open, a_folder_that_cannot_be_made_is_a_failure) {
  EXPECT_FALSE(ventola::DurableStore::open("/proc/no-se-puede/almacen"));
}

}  // namespace
