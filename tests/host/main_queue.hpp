// The main loop of a bridge test: answers posted from workers wait here until drained.
#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>

#include <gtest/gtest.h>

#include "src/shell/bridge.hpp"

namespace kadrelle::shell::test_support {

class MainQueue {
 public:
  // The returned function captures this queue, so the queue must outlive every thread that may
  // still post through it; any thread may call it, and it wakes a waiting drain_one.
  Bridge::PostToMain poster() {
    return [this](std::function<void()> f) {
      std::lock_guard lock(mutex_);
      tasks_.push_back(std::move(f));
      ready_.notify_all();
    };
  }
  void drain_one() {
    std::function<void()> f;
    {
      std::unique_lock lock(mutex_);
      // Fails the test after ten seconds with nothing posted; ASSERT_TRUE then returns before the
      // empty f is called.
      ASSERT_TRUE(ready_.wait_for(lock, std::chrono::seconds(10), [this] { return !tasks_.empty(); }));
      f = std::move(tasks_.front());
      tasks_.pop_front();
    }
    // Runs outside the lock, so a task may post further tasks without deadlocking.
    f();
  }
  std::size_t pending() {
    std::lock_guard lock(mutex_);
    return tasks_.size();
  }

 private:
  std::mutex mutex_;
  std::condition_variable ready_;
  std::deque<std::function<void()>> tasks_;
};

}  // namespace kadrelle::shell::test_support
