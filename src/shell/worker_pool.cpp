/*
 * Runs posted tasks on a fixed set of threads that share one queue under one mutex. The first post
 * creates the threads; the destructor wakes them and joins them once the queue has drained.
 */
#include "src/shell/worker_pool.hpp"

#include <algorithm>
#include <string>

#include "src/shell/thread.hpp"

namespace kadrelle::shell {

WorkerPool::WorkerPool(std::size_t threads)
    : size_(threads ? threads : std::max<std::size_t>(4, std::thread::hardware_concurrency())) {}

WorkerPool::~WorkerPool() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

bool WorkerPool::started() const {
  std::lock_guard lock(mutex_);
  return !threads_.empty();
}

void WorkerPool::post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    tasks_.push_back(std::move(task));
    // The fixed pool is started in full with the first task.
    if (threads_.empty())
      for (std::size_t i = 0; i < size_; ++i)
        threads_.emplace_back([this, i] {
          name_this_thread("kadrelle-work-" + std::to_string(i + 1));
          work();
        });
  }
  wake_.notify_one();
}

void WorkerPool::work() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock lock(mutex_);
      wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
      // Only an empty queue ends a thread, so tasks queued before stopping still run.
      if (tasks_.empty()) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Run outside the lock, so post and the other workers are not held up.
    task();
  }
}

}  // namespace kadrelle::shell
