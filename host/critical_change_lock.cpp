/*
 * Puts one mutex between the effect's 131/132 brackets and the host's Process calls, and records
 * which thread holds it on which side. Each side checks those records before locking, because a
 * thread that locks a std::mutex it already holds may wait for itself forever.
 */
#include "host/critical_change_lock.h"

namespace trivo {

CriticalChangeLock::~CriticalChangeLock() {
  // An effect that never closed its bracket must not leave a locked mutex
  // behind to be destroyed.
  if (depth_ > 0) mutex_.unlock();
}

void CriticalChangeLock::Begin() {
  if (processingThread_.load() == std::this_thread::get_id()) {
    ++misuses_;
    return;
  }
  if (depth_ > 0 && bracketOwner_.load() == std::this_thread::get_id()) {
    ++depth_;
    return;
  }
  mutex_.lock();
  bracketOwner_.store(std::this_thread::get_id());
  depth_ = 1;
}

void CriticalChangeLock::End() {
  if (depth_ == 0 || bracketOwner_.load() != std::this_thread::get_id()) {
    ++misuses_;
    return;
  }
  // Two nested brackets take depth_ through 1, 2, 1, 0, and only the last step unlocks.
  if (--depth_ == 0) {
    bracketOwner_.store(std::thread::id());
    mutex_.unlock();
  }
}

bool CriticalChangeLock::EnterProcessing(bool wait) {
  if (depth_ > 0 && bracketOwner_.load() == std::this_thread::get_id()) return false;
  if (wait) {
    mutex_.lock();
  } else if (!mutex_.try_lock()) {
    return false;
  }
  processingThread_.store(std::this_thread::get_id());
  return true;
}

void CriticalChangeLock::LeaveProcessing() {
  processingThread_.store(std::thread::id());
  mutex_.unlock();
}

}  // namespace trivo
