#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace ventola {

// One file of the front end build: its absolute path and where its
// zlib-compressed bytes sit in the blob. Files with identical content
// share one range of the blob.
struct AssetEntry {
  std::string_view path;
  std::uint32_t offset;
  std::uint32_t compressedSize;
  std::uint32_t size;
};

// The front end build compiled into the executable, read-only.
class AssetSet {
 public:
  // entries must be sorted by path.
  AssetSet(std::span<const AssetEntry> entries, const unsigned char* blob);

  bool has(std::string_view path) const;
  // The decompressed bytes, or nothing when the path is not embedded.
  std::optional<std::string> read(std::string_view path) const;

  std::span<const AssetEntry> entries() const { return entries_; }

 private:
  const AssetEntry* find(std::string_view path) const;

  std::span<const AssetEntry> entries_;
  const unsigned char* blob_;
};

// The set generated from the front end build this binary was linked with.
const AssetSet& embeddedAssets();

}  // namespace ventola
