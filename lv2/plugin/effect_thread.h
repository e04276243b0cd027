// The plug-in's own thread for everything but run(): the effect library and
// its instances are made, driven and destroyed on it, and it owns their
// windows (the windowing layer delivers a window's messages on the thread
// that made it, so every call that may reach the editor must come from one
// thread). The host's threads (instantiation, worker, state, the editor's
// idle calls) hand it tasks and wait for them. One thread serves every
// instance of the process; it starts with the first and ends with the last.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "host/effect_library.h"
#include "host/host_window.h"

namespace trivo::lv2 {

class EffectThread {
 public:
  // [any non-audio thread] The process's thread, started on first use; each
  // Acquire is matched by a Release, and the last Release ends the thread
  // after the tasks handed to it.
  static EffectThread& Acquire();
  static void Release();

  // [any non-audio thread] Runs the task on the effect thread and returns
  // when it is done (at once when called on the effect thread itself).
  void Run(const std::function<void()>& task);

  // [effect thread] The effect library at path, opened once for the process
  // (null with the reason when it cannot be), and the hidden window that owns
  // every instance's editor.
  const EffectLibrary* Library(const std::string& path, std::string* error);
  HostWindow* OwnerWindow(std::string* error);

 private:
  struct Task {
    const std::function<void()>* work = nullptr;
    bool done = false;
  };

  EffectThread();
  ~EffectThread();
  void Loop();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable finished_;
  std::deque<Task*> tasks_;
  bool stopping_ = false;
  std::thread thread_;
  // Owned on the effect thread, released there before it ends.
  std::unique_ptr<EffectLibrary> library_;
  std::unique_ptr<HostWindow> ownerWindow_;
};

}  // namespace trivo::lv2
