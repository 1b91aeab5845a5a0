#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "result.h"

namespace ventola {

// The page's saved values, kept on disk so that a save the user was told
// about survives a killed process or a power cut: every write lands in a
// temporary file that is flushed to the disk and renamed over the old one,
// and the folder is flushed after the rename, before the write counts as
// done. One file per key, named by the key's bytes in hex, so a key can never
// name a path. Keys and values are opaque bytes; a value holds no newline,
// which keeps the listing one line per key and one per value.
class DurableStore {
 public:
  // The longest key: its hex name, with the temporary file's affixes, stays
  // within a file name's 255 bytes.
  static constexpr std::size_t kMaxKeyBytes = 120;

  static Result<DurableStore> open(const std::string& folder);
  DurableStore(DurableStore&& other) noexcept;
  DurableStore& operator=(DurableStore&&) = delete;
  DurableStore(const DurableStore&) = delete;
  ~DurableStore();

  // 0 when `value` is on the disk under `key`, else the errno of the step
  // that failed (EINVAL for a key or value this store cannot hold).
  int put(std::string_view key, std::string_view value);
  // 0 when nothing is stored under `key` any more, else an errno.
  int remove(std::string_view key);
  // Every stored key and value, in no particular order; files that are not
  // a whole value (a write cut short) are left out.
  std::vector<std::pair<std::string, std::string>> readAll() const;
  // Bytes an unprivileged writer may still use on the folder's filesystem.
  std::optional<std::uint64_t> freeBytes() const;

 private:
  explicit DurableStore(int folder) : folder_(folder) {}
  int folder_;
};

// The file name for `key`; empty when the key cannot be stored (empty, too long).
std::string fileNameForKey(std::string_view key);
// The key a file name stands for; nothing for names this store never makes.
std::optional<std::string> keyForFileName(std::string_view name);

}  // namespace ventola
