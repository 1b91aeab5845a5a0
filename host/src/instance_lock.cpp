/*
 * Opens or creates a lock file in the given folder and tries once, without blocking, for an
 * exclusive flock on it; the open descriptor carries the lock until the destructor closes it.
 */
#include "instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace ventola {

constexpr const char* kLockFile = "instancia.lock";

InstanceLock::InstanceLock(const std::string& folder) {
  const std::string path = folder + "/" + kLockFile;
  // Close-on-exec: the web processes must not keep the lock alive after us.
  file_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (file_ < 0) {
    reason_ = path + ": " + std::strerror(errno);
    return;
  }
  int result;
  // Only a call interrupted by a signal is repeated; a lock held elsewhere ends the loop at once.
  do {
    result = ::flock(file_, LOCK_EX | LOCK_NB);
  } while (result != 0 && errno == EINTR);
  if (result == 0) {
    state_ = State::kHeld;
  } else if (errno == EWOULDBLOCK) {
    state_ = State::kTakenByAnother;
  } else {
    reason_ = path + ": " + std::strerror(errno);
  }
}

InstanceLock::~InstanceLock() {
  if (file_ >= 0) ::close(file_);
}

}  // namespace ventola
