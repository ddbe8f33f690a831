// SPDX-License-Identifier: GPL-3.0-or-later
#include "serial_worker.hpp"

#include <future>

namespace quillow::storage {

// Posted tasks pass through a mutex-guarded queue to one thread, which removes each under the lock
// but runs it unlocked, so a task may post more. thread_ is declared last, so the state run() uses
// exists before it starts. Destruction raises the stop flag, then joins.
SerialWorker::SerialWorker() : thread_([this] { run(); }) {}

SerialWorker::~SerialWorker() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void SerialWorker::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void SerialWorker::flush() {
  if (std::this_thread::get_id() == thread_.get_id()) return;  // a task waiting for itself would never end
  std::promise<void> done;
  auto future = done.get_future();
  // The marker joins the back of the queue, behind all earlier tasks.
  post([&done] { done.set_value(); });
  future.wait();
}

void SerialWorker::run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      if (tasks_.empty()) return;  // stopping and drained
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    try {
      task();
    } catch (...) {
    }
  }
}

}  // namespace quillow::storage
