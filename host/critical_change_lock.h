// The host's side of the critical-change bracket (callback opcodes 131 and
// 132): a real lock that the effect's user-interface side takes with 131 and
// releases with 132, and that the processing side holds around every Process
// call, so that no Process runs while the effect replaces filters, delay
// lines, buffers or the pin format.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <thread>

namespace trivo {

class CriticalChangeLock {
 public:
  ~CriticalChangeLock();

  // [ui] Opcode 131. Brackets may nest; only the outermost takes the lock.
  // A 131 sent from inside Process (which would wait for itself) is counted
  // as a misuse and takes nothing.
  void Begin();
  // [ui] Opcode 132; a 132 without an open bracket is counted and ignored.
  void End();
  bool open() const { return depth_ > 0; }
  int misuses() const { return misuses_.load(); }

  // [audio] Takes the lock for one Process call: waits while a bracket is
  // open when wait is true, else gives up at once. False when not taken
  // (also when the calling thread itself holds the bracket, which would
  // deadlock).
  bool EnterProcessing(bool wait);
  // [audio] Releases what EnterProcessing took.
  void LeaveProcessing();

 private:
  std::mutex mutex_;
  std::atomic<int> depth_{0};                  // open brackets
  std::atomic<std::thread::id> bracketOwner_{};  // the thread of the outermost bracket
  std::atomic<std::thread::id> processingThread_{};
  std::atomic<int> misuses_{0};
};

}  // namespace trivo
