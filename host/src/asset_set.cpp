/*
 * Looks files up by path in a sorted table and unpacks them from one shared compressed blob. Each
 * read decompresses afresh and returns its own copy; nothing is cached.
 */
#include "asset_set.h"

#include <zlib.h>

#include <algorithm>

namespace ventola {

AssetSet::AssetSet(std::span<const AssetEntry> entries, const unsigned char* blob)
    : entries_(entries), blob_(blob) {}

const AssetEntry* AssetSet::find(std::string_view path) const {
  // Finds the first entry not below the path, which may be a different file, hence the equality
  // check after it.
  const auto it = std::lower_bound(
      entries_.begin(), entries_.end(), path,
      [](const AssetEntry& entry, std::string_view key) { return entry.path < key; });
  return it != entries_.end() && it->path == path ? &*it : nullptr;
}

bool AssetSet::has(std::string_view path) const { return find(path) != nullptr; }

std::optional<std::string> AssetSet::read(std::string_view path) const {
  const AssetEntry* entry = find(path);
  if (entry == nullptr) return std::nullopt;
  std::string bytes(entry->size, '\0');
  uLongf produced = entry->size;
  // An empty file still has a zlib stream; uncompress wants a non-null buffer.
  char spare = 0;
  auto* target = reinterpret_cast<Bytef*>(bytes.empty() ? &spare : bytes.data());
  // produced goes in as the room available and comes back as the bytes written, so a stream
  // shorter than the table says is refused too.
  if (uncompress(target, &produced, blob_ + entry->offset, entry->compressedSize) != Z_OK ||
      produced != entry->size) {
    return std::nullopt;
  }
  return bytes;
}

}  // namespace ventola
