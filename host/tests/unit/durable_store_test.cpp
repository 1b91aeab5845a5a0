/*
 * Exercises DurableStore, which keeps each key's value in a file of its own, against a real
 * temporary folder. Tests write through put and remove, reopen the store, and compare readAll or
 * the directory itself with what should be there. Files planted by hand stand for interrupted
 * writes and outside damage, and a counting sync function shows which changes wait for the disk. A
 * new folder counts as new until settle is called, so a start that was cut short can be repeated.
 */
#include "durable_store.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each test gets its own root. folder_ is only named in SetUp, not created, so the first open has
// to make it.
class durable_store_test : public testing::Test {
 protected:
  void SetUp() override {
    // A writable array, not a pointer to a literal, because mkdtemp replaces the X's in place.
    char pattern[] = "/tmp/ventola-almacen-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    folder_ = root_ / "almacen";
  }
  void TearDown() override { fs::remove_all(root_); }

  ventola::DurableStore open() {
    // The inner name hides the fixture's open, so the static one is called with its full name. The
    // store is moved out to the caller.
    auto store = ventola::DurableStore::open(folder_.string());
    EXPECT_TRUE(store) << (store ? "" : store.failure().description);
    return std::move(store.value());
  }

  // The order of readAll is not part of what is tested, so results are sorted before comparing.
  static std::vector<std::pair<std::string, std::string>> sorted(
      std::vector<std::pair<std::string, std::string>> entries) {
    std::sort(entries.begin(), entries.end());
    return entries;
  }

  fs::path root_, folder_;
};

TEST_F(durable_store_test, keeps_what_was_written_across_opens) {
  {
    // The block ends this store's life before the folder is opened again, so what is read
    // afterwards comes from disk.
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
  // Compared with the full permission mask, this means 0700: the owner has all rights, group and
  // others none.
  EXPECT_EQ(fs::status(folder_).permissions() & fs::perms::all, fs::perms::owner_all);
}

TEST_F(durable_store_test, refuses_what_it_could_not_list_back) {
  auto store = open();
  struct Row {
    std::string key, value;
  };
  // An empty key, a key one byte over the limit and a value with a line break are refused with
  // EINVAL. The put after the loop shows that a key of exactly kMaxKeyBytes still fits, and the
  // final count of 1 that the refused ones left nothing behind.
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
  // Looks at the folder itself: a key with a slash in it must not have made a subfolder, and each
  // key has to end up as a regular file directly inside.
  for (const auto& entry : fs::directory_iterator(folder_)) {
    EXPECT_EQ(entry.path().parent_path(), folder_);
    EXPECT_TRUE(entry.is_regular_file());
  }
  EXPECT_EQ(store.readAll().size(), 6u);
}

TEST_F(durable_store_test, a_stray_file_is_not_a_value_but_a_damaged_value_is_listed) {
  auto store = open();
  ASSERT_EQ(store.put("k", "entero"), 0);
  // A temporary file left by a process killed mid-write, and files this store never makes.
  for (const char* name : {".6b.tmp", "6", "zz", "notas.txt"}) {
    std::ofstream(folder_ / name) << "basura";
  }
  // Values damaged outside the program: listed, so the page keeps them aside
  // instead of saving over a key it believed empty.
  std::ofstream(folder_ / ventola::fileNameForKey("con-salto")) << "a\nb\n";
  std::ofstream(folder_ / ventola::fileNameForKey("cortado")) << "\"[{\\\"id";
  // The raw line breaks come back as a backslash and an "n", so a listed value still holds none.
  // The value cut off in the middle is returned just as it was found.
  EXPECT_EQ(sorted(store.readAll()),
            (std::vector<std::pair<std::string, std::string>>{
                {"con-salto", "a\\nb\\n"}, {"cortado", "\"[{\\\"id"}, {"k", "entero"}}));
}

// Counts calls made through countSync, which takes the place of the real sync and returns 0 for
// success. It is global because a plain function has no other state to use.
int syncs = 0;
int countSync(int) { return ++syncs, 0; }

TEST_F(durable_store_test, only_confirmed_writes_wait_for_the_disk) {
  auto made = ventola::DurableStore::open(folder_.string(), countSync);
  ASSERT_TRUE(made);
  auto& store = made.value();
  using D = ventola::DurableStore::Durability;
  struct Row {
    const char* change;
    std::function<int()> make;
    int syncs;  // the file, then the folder that names it
  };
  // The rows share one store and depend on their order: the second draft overwrites the first, and
  // the removal needs it to exist. A removal syncs once because only the folder changes.
  for (const auto& row : {
           Row{"record", [&] { return store.put("\"ventola:recibos\"", "[1]"); }, 2},
           Row{"draft", [&] { return store.put("\"ventola:borrador:recibo\"", "{}", D::kWritten); },
               0},
           Row{"draft again",
               [&] { return store.put("\"ventola:borrador:recibo\"", "{1}", D::kWritten); }, 0},
           Row{"removal", [&] { return store.remove("\"ventola:borrador:recibo\""); }, 1},
       }) {
    // Reset for each row, which also discards any syncs made while opening the store.
    syncs = 0;
    EXPECT_EQ(row.make(), 0) << row.change;
    EXPECT_EQ(syncs, row.syncs) << row.change;
  }
  // A draft too is renamed into place whole: no temporary file is left behind.
  ASSERT_EQ(store.put("\"b\"", "borrador", D::kWritten), 0);
  // Names are read from the directory because readAll skips temporary files and would hide one
  // left behind.
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder_))
    names.push_back(entry.path().filename());
  EXPECT_EQ(std::count_if(names.begin(), names.end(),
                          [](const std::string& n) { return n.ends_with(".tmp"); }),
            0);
  EXPECT_EQ(sorted(store.readAll()), (std::vector<std::pair<std::string, std::string>>{
                                         {"\"b\"", "borrador"}, {"\"ventola:recibos\"", "[1]"}}));
}

TEST_F(durable_store_test, a_folder_it_makes_is_new_until_settled) {
  EXPECT_TRUE(open().isNew());
  EXPECT_TRUE(open().isNew()) << "a start cut short before settling adopts again";
  {
    auto store = open();
    EXPECT_EQ(store.settle(), 0);
    // Settling twice must succeed, so a caller need not know whether it was done before.
    EXPECT_EQ(store.settle(), 0);
  }
  EXPECT_FALSE(open().isNew());
  EXPECT_TRUE(open().readAll().empty()) << "the mark is no value";
}

TEST_F(durable_store_test, a_folder_that_was_there_is_not_new) {
  struct Row {
    const char* case_;
    std::function<void()> before;
    bool isNew;
  };
  // The folder is made under the name with ".nueva" added, so a leftover there means it was never
  // finished, while a folder under the final name counts as someone's existing data.
  for (const auto& row : {
           Row{"an existing folder", [&] { fs::create_directory(folder_); }, false},
           // Killed while making it: the half-made folder is finished, still new.
           Row{"a half-made one", [&] { fs::create_directory(folder_.string() + ".nueva"); }, true},
       }) {
    // Both names are cleared so that a row does not inherit the folder opened by the one before.
    fs::remove_all(folder_);
    fs::remove_all(folder_.string() + ".nueva");
    row.before();
    EXPECT_EQ(open().isNew(), row.isNew) << row.case_;
    EXPECT_FALSE(fs::exists(folder_.string() + ".nueva")) << row.case_;
  }
}

// Keys may hold any bytes, even NUL and a line break, yet their file names use lowercase hex
// digits alone. Refusing "6B" keeps one key from having two names.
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
  // /proc does not let directories be created, not even by root, so this fails whoever runs the
  // tests.
  EXPECT_FALSE(ventola::DurableStore::open("/proc/no-se-puede/almacen"));
}

}  // namespace
