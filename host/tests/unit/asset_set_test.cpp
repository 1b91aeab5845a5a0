/*
 * Compares the assets embedded in the test program with the fixture site they are expected to
 * mirror. The directory is read afresh from disk and set against embeddedAssets(), whose entries
 * are also inspected for sharing and compression. The last test builds its own AssetSet around
 * bytes that do not decompress.
 */
#include "asset_set.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Keys get the form the asset set uses: relative to the root, forward slashes, one leading slash,
// as in "/nomina/index.html". Binary mode keeps the bytes as they are.
std::map<std::string, std::string> filesOnDisk() {
  std::map<std::string, std::string> files;
  const fs::path root = VENTOLA_FIXTURE_SITE;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    if (!item.is_regular_file()) continue;
    std::ifstream in(item.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string path = fs::relative(item.path(), root).generic_string();
    path.insert(path.begin(), '/');
    files[path] = bytes.str();
  }
  return files;
}

const ventola::AssetEntry& entryFor(std::string_view path) {
  for (const auto& entry : ventola::embeddedAssets().entries()) {
    if (entry.path == path) return entry;
  }
  // Throwing makes the calling test fail with the path in the message, where a reference to
  // nothing could not be returned.
  throw std::runtime_error("not embedded: " + std::string(path));
}

TEST(asset_set_test, holds_every_file_byte_for_byte) {
  const auto disk = filesOnDisk();
  const auto& assets = ventola::embeddedAssets();
  // Equal counts, with each disk path readable below, also rule out embedded entries that have no
  // file on disk.
  ASSERT_EQ(assets.entries().size(), disk.size());
  for (const auto& [path, bytes] : disk) {
    const auto served = assets.read(path);
    ASSERT_TRUE(served.has_value()) << path;
    EXPECT_EQ(*served, bytes) << path;
  }
}

TEST(asset_set_test, stores_identical_files_once) {
  const auto& original = entryFor("/nomina/index.html");
  const auto& copy = entryFor("/nomina-copia.html");
  EXPECT_EQ(copy.offset, original.offset);
  EXPECT_EQ(copy.compressedSize, original.compressedSize);
  // Guards against a false pass in which every entry has the same offset.
  EXPECT_NE(entryFor("/index.html").offset, original.offset);
}

TEST(asset_set_test, compresses) {
  const auto& page = entryFor("/index.html");
  EXPECT_LT(page.compressedSize, page.size);
}

// Turning "/nomina" into a page is resolveAssetPath's work; here a key matches whole, case
// included, or not at all.
TEST(asset_set_test, answers_only_exact_keys) {
  const auto& assets = ventola::embeddedAssets();
  for (const char* path : {"", "/", "index.html", "/nomina", "/nomina/", "/INDEX.HTML",
                           "/index.html/", "/index.htm", "/../site/index.html"}) {
    EXPECT_FALSE(assets.has(path)) << path;
    EXPECT_FALSE(assets.read(path).has_value()) << path;
  }
}

TEST(asset_set_test, reads_an_empty_file) {
  // An empty file must give an empty string, not the empty optional that means there is no such
  // asset.
  EXPECT_EQ(ventola::embeddedAssets().read("/vacio.txt"), std::string());
}

TEST(asset_set_test, refuses_a_damaged_blob) {
  const unsigned char garbage[] = {0x78, 0x9c, 0xff, 0xff, 0xff, 0xff};
  // The entry claims 40 bytes once unpacked from the 6 stored. has() looks just at the path and
  // says yes; read() must report the failure as no value.
  const ventola::AssetEntry entries[] = {{"/roto.html", 0, sizeof garbage, 40}};
  const ventola::AssetSet damaged(entries, garbage);
  EXPECT_TRUE(damaged.has("/roto.html"));
  EXPECT_FALSE(damaged.read("/roto.html").has_value());
}

}  // namespace
