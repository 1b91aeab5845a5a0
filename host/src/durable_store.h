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
//
// A folder made by open() is marked new until settle(): the page uses that to
// know when the values WebKit's own store holds can be adopted (see
// platform/duradero.ts).
class DurableStore {
 public:
  // How far a write goes before put() returns. kWritten still replaces the
  // value whole (a process killed mid-write leaves the old one), but the
  // bytes may sit in the system's cache for a while: for values cheap to
  // lose, written often.
  enum class Durability { kOnDisk, kWritten };
  // fsync(2) unless a test counts the calls.
  using SyncFn = int (*)(int);

  // The longest key: its hex name, with the temporary file's affixes, stays
  // within a file name's 255 bytes.
  static constexpr std::size_t kMaxKeyBytes = 120;

  static Result<DurableStore> open(const std::string& folder, SyncFn sync = nullptr);
  DurableStore(DurableStore&& other) noexcept;
  DurableStore& operator=(DurableStore&&) = delete;
  DurableStore(const DurableStore&) = delete;
  ~DurableStore();

  // 0 when `value` is on the disk under `key`, else the errno of the step
  // that failed (EINVAL for a key or value this store cannot hold).
  int put(std::string_view key, std::string_view value,
          Durability durability = Durability::kOnDisk);
  // 0 when nothing is stored under `key` any more, else an errno.
  int remove(std::string_view key);
  // Every stored key and value, in no particular order. A value damaged
  // outside the program is listed too, so the page can keep it aside rather
  // than save over it unseen; a newline in it reads as the two characters \n.
  std::vector<std::pair<std::string, std::string>> readAll() const;
  // True from the making of the folder until settle().
  bool isNew() const;
  // 0 once the folder is no longer new, else an errno.
  int settle();
  // Bytes an unprivileged writer may still use on the folder's filesystem.
  std::optional<std::uint64_t> freeBytes() const;

 private:
  int syncFolder() const;
  DurableStore(int folder, SyncFn sync) : folder_(folder), sync_(sync) {}
  int folder_;
  SyncFn sync_;
};

// The file name for `key`; empty when the key cannot be stored (empty, too long).
std::string fileNameForKey(std::string_view key);
// The key a file name stands for; nothing for names this store never makes.
std::optional<std::string> keyForFileName(std::string_view name);

}  // namespace ventola
