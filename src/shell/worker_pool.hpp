#pragma once
// The commands' worker threads: started on the first task, joined when the pool goes.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace kadrelle::shell {

class WorkerPool {
 public:
  explicit WorkerPool(std::size_t threads = 0);  // 0: one per core, at least 4
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void post(std::function<void()> task);
  bool started() const;

 private:
  void work();

  std::size_t size_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::vector<std::thread> threads_;
  bool stopping_ = false;
};

}  // namespace kadrelle::shell
