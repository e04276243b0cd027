/*
 * Runs tasks one at a time, in order of arrival, on a single shared thread that lives as long as
 * it has users. Run queues a pointer to a Task on the caller's stack and sleeps until Loop marks
 * it done, so neither the task nor what it captures has to outlive the call. One mutex guards the
 * queue, the done flags and stopping_; a global one guards the user count.
 */
#include "lv2/plugin/effect_thread.h"

#include "platform/backends/backend_control.h"

namespace trivo::lv2 {
namespace {

std::mutex g_lifetime;
EffectThread* g_thread = nullptr;
int g_users = 0;

}  // namespace

EffectThread& EffectThread::Acquire() {
  std::lock_guard<std::mutex> lock(g_lifetime);
  if (g_thread == nullptr) g_thread = new EffectThread();
  ++g_users;
  return *g_thread;
}

void EffectThread::Release() {
  EffectThread* ending = nullptr;
  {
    std::lock_guard<std::mutex> lock(g_lifetime);
    if (g_users == 0 || --g_users > 0) return;
    ending = g_thread;
    g_thread = nullptr;
  }
  // Deleting waits for the thread to end, so it happens outside the lock.
  delete ending;
}

EffectThread::EffectThread() : thread_([this] { Loop(); }) {}

EffectThread::~EffectThread() {
  // The windows and the library go on the thread that made them.
  Run([this] {
    ownerWindow_.reset();
    library_.reset();
  });
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  thread_.join();
}

void EffectThread::Run(const std::function<void()>& task) {
  // A task queued from the effect thread itself would wait forever for the thread it is blocking.
  if (std::this_thread::get_id() == thread_.get_id()) {
    task();
    return;
  }
  Task t;
  t.work = &task;
  std::unique_lock<std::mutex> lock(mutex_);
  tasks_.push_back(&t);
  wake_.notify_all();
  finished_.wait(lock, [&t] { return t.done; });
}

void EffectThread::Loop() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    // Only an empty queue ends the loop, so tasks still waiting when stopping_ is set are run
    // first.
    if (tasks_.empty()) return;
    Task* t = tasks_.front();
    tasks_.pop_front();
    lock.unlock();
    (*t->work)();
    // Whatever the task made the windows post is dispatched before the next
    // task, so that nothing piles up while no editor is shown.
    platform::ProcessPendingMessages();
    lock.lock();
    t->done = true;
    finished_.notify_all();
  }
}

const EffectLibrary* EffectThread::Library(const std::string& path, std::string* error) {
  if (!library_) {
    LibraryError code;
    library_ = EffectLibrary::Open(path, &code, error);
    if (!library_) *error = path + ": " + *error;
  }
  return library_.get();
}

HostWindow* EffectThread::OwnerWindow(std::string* error) {
  if (!ownerWindow_) ownerWindow_ = HostWindow::Create(error);
  return ownerWindow_.get();
}

}  // namespace trivo::lv2
