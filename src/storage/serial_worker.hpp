// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One background thread that runs posted tasks one after another, in the order they were posted.
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace quillow::storage {

class SerialWorker {
 public:
  SerialWorker();
  // Runs every task still queued, then stops the thread.
  ~SerialWorker();
  SerialWorker(const SerialWorker&) = delete;
  SerialWorker& operator=(const SerialWorker&) = delete;

  // Never blocks on the work itself. A task that throws is dropped; later tasks still run.
  void post(std::function<void()> task);
  // Waits until every task posted before this call has run.
  void flush();

 private:
  void run();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quillow::storage
