/*
 * Stores each key's value as one file in a private folder, working through a folder descriptor
 * held from open() until destruction. put() writes a side file, flushes it, renames it over the
 * old one and flushes the folder, while readAll() walks the folder and turns file names back into
 * keys. The two name functions are inverses, and names that do not decode are how the listing
 * passes over the store's own helper files. Failures come back as errno values rather than
 * exceptions.
 */
#include "durable_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ventola {
namespace {

constexpr char kHex[] = "0123456789abcdef";
constexpr const char* kTemporarySuffix = ".tmp";
// Not a key's name (keys are hex), so never listed.
constexpr const char* kNewMark = ".nueva";

// Capitals are refused because fileNameForKey writes only lowercase, so a key has exactly one file
// name.
int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// write() may take only part of the bytes: if 4 of 10 go out, the loop continues with the
// remaining 6. An interrupted call is repeated.
int writeAll(int file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int fsyncCall(int file) { return ::fsync(file); }

// A folder made whole with its new mark in it, or not at all: it is made
// under a side name and renamed into place, so a start cut short at any
// point never leaves a bare folder that would pass for an old one.
int makeNewFolder(const std::string& folder) {
  const std::string staging = folder + kNewMark;
  // EEXIST is accepted because an earlier start may have stopped before the rename; its side
  // folder is then reused.
  if (::mkdir(staging.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  const std::string mark = staging + "/" + kNewMark;
  const int file = ::open(mark.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file < 0) return errno;
  ::close(file);
  if (::rename(staging.c_str(), folder.c_str()) != 0) return errno;
  return 0;
}

// An empty file gives an empty string; nothing means it could not be opened or read to its end.
std::optional<std::string> readFile(int folder, const char* name) {
  const int file = ::openat(folder, name, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
  if (file < 0) return std::nullopt;
  std::string bytes;
  char buffer[1 << 16];
  for (;;) {
    const ssize_t got = ::read(file, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      ::close(file);
      return std::nullopt;
    }
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  ::close(file);
  return bytes;
}

}  // namespace

// "a/b" becomes "612f62", so the slash never reaches the file system. The longest key gives 240
// digits, or 245 bytes with the leading dot and ".tmp".
std::string fileNameForKey(std::string_view key) {
  if (key.empty() || key.size() > DurableStore::kMaxKeyBytes) return {};
  std::string name;
  name.reserve(key.size() * 2);
  for (char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    name.push_back(kHex[byte >> 4]);
    name.push_back(kHex[byte & 0xf]);
  }
  return name;
}

std::optional<std::string> keyForFileName(std::string_view name) {
  if (name.empty() || name.size() % 2 != 0 || name.size() > DurableStore::kMaxKeyBytes * 2)
    return std::nullopt;
  std::string key;
  for (std::size_t i = 0; i < name.size(); i += 2) {
    const int high = hexValue(name[i]), low = hexValue(name[i + 1]);
    // This also turns away "..", the new mark and temporary names, since a dot is not a hex digit.
    if (high < 0 || low < 0) return std::nullopt;
    key.push_back(static_cast<char>(high << 4 | low));
  }
  return key;
}

Result<DurableStore> DurableStore::open(const std::string& folder, SyncFn sync) {
  struct stat existing;
  // lstat sees a symlink itself, so one standing here counts as existing and is then refused by
  // O_NOFOLLOW below.
  if (::lstat(folder.c_str(), &existing) != 0) {
    const int error = errno == ENOENT ? makeNewFolder(folder) : errno;
    if (error != 0)
      return Failure{"no se pudo preparar la carpeta " + folder + ": " + std::strerror(error)};
  }
  const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOFOLLOW);
  if (handle < 0 || ::fchmod(handle, 0700) != 0) {
    // Saved first because close() may overwrite errno.
    const int error = errno;
    if (handle >= 0) ::close(handle);
    return Failure{"no se pudo preparar la carpeta " + folder + ": " + std::strerror(error)};
  }
  return DurableStore(handle, sync != nullptr ? sync : fsyncCall);
}

DurableStore::DurableStore(DurableStore&& other) noexcept
    : folder_(other.folder_), sync_(other.sync_) {
  // The moved-from store must not close the descriptor its successor now uses.
  other.folder_ = -1;
}

DurableStore::~DurableStore() {
  if (folder_ >= 0) ::close(folder_);
}

int DurableStore::syncFolder() const { return sync_(folder_) == 0 ? 0 : errno; }

int DurableStore::put(std::string_view key, std::string_view value, Durability durability) {
  const bool onDisk = durability == Durability::kOnDisk;
  const std::string name = fileNameForKey(key);
  if (name.empty() || value.find('\n') != std::string_view::npos) return EINVAL;
  // Key "a" is written to ".61.tmp" and renamed to "61". The side name is fixed per key, so
  // O_TRUNC clears what an interrupted write left.
  const std::string temporary = "." + name + kTemporarySuffix;
  const int file = ::openat(folder_, temporary.c_str(),
                            O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file < 0) return errno;
  int error = writeAll(file, value);
  // The flush must come before the rename, or a power cut could leave the final name on a file
  // whose bytes never reached the disk.
  if (error == 0 && onDisk && sync_(file) != 0) error = errno;
  // close() can be the first to hear of a failed write on some filesystems.
  if (::close(file) != 0 && error == 0) error = errno;
  if (error == 0 && ::renameat(folder_, temporary.c_str(), folder_, name.c_str()) != 0)
    error = errno;
  if (error != 0) {
    ::unlinkat(folder_, temporary.c_str(), 0);
    return error;
  }
  // An error from this flush arrives after the new value has already replaced the old one.
  return onDisk ? syncFolder() : 0;
}

int DurableStore::remove(std::string_view key) {
  const std::string name = fileNameForKey(key);
  if (name.empty()) return EINVAL;
  if (::unlinkat(folder_, name.c_str(), 0) != 0) return errno == ENOENT ? 0 : errno;
  return syncFolder();
}

bool DurableStore::isNew() const { return ::faccessat(folder_, kNewMark, F_OK, 0) == 0; }

int DurableStore::settle() {
  if (::unlinkat(folder_, kNewMark, 0) != 0) return errno == ENOENT ? 0 : errno;
  return syncFolder();
}

std::vector<std::pair<std::string, std::string>> DurableStore::readAll() const {
  std::vector<std::pair<std::string, std::string>> entries;
  // closedir() closes the descriptor it was given, so it gets a duplicate and folder_ stays open.
  // Duplicates share one read position, hence the rewind before listing.
  const int handle = ::dup(folder_);
  if (handle < 0) return entries;
  DIR* listing = ::fdopendir(handle);
  if (listing == nullptr) {
    ::close(handle);
    return entries;
  }
  ::rewinddir(listing);
  while (const dirent* entry = ::readdir(listing)) {
    // Temporary files start with a dot: a write that never got renamed.
    const auto key = keyForFileName(entry->d_name);
    if (!key) continue;
    auto value = readFile(folder_, entry->d_name);
    if (!value) continue;
    // Each newline grows into two characters, so the search resumes two further on: in "a",
    // newline, "b" it is found at 1 and the search goes on at 3.
    for (auto at = value->find('\n'); at != std::string::npos; at = value->find('\n', at + 2))
      value->replace(at, 1, "\\n");
    entries.emplace_back(std::move(*key), std::move(*value));
  }
  ::closedir(listing);
  return entries;
}

std::optional<std::uint64_t> DurableStore::freeBytes() const {
  struct statvfs space;
  if (::fstatvfs(folder_, &space) != 0) return std::nullopt;
  // f_bavail counts blocks of f_frsize bytes: 1000 blocks of 4096 are 4096000 bytes.
  return static_cast<std::uint64_t>(space.f_bavail) * space.f_frsize;
}

}  // namespace ventola
