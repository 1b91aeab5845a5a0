#pragma once

#include <string>

#include "result.h"

namespace ventola {

// One running Ventola per data folder, with or without a session bus: an
// exclusive lock on a file in the folder, held until the process ends (the
// kernel lets go of it even when the process is killed).
class InstanceLock {
 public:
  enum class State { kHeld, kTakenByAnother, kFailed };

  explicit InstanceLock(const std::string& folder);
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  State state() const { return state_; }
  // Why the lock could not be taken, for kFailed.
  const std::string& reason() const { return reason_; }

 private:
  int file_ = -1;
  State state_ = State::kFailed;
  std::string reason_;
};

}  // namespace ventola
