// The host's own threads carry names of their own, so that a failure report ("thread '…'
// failed at …") and a debugger tell them apart; the system shows them in /proc.
#include <dirent.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "src/shell/worker_pool.hpp"

namespace {

std::multiset<std::string> thread_names() {
  std::multiset<std::string> names;
  DIR* tasks = opendir("/proc/self/task");
  if (!tasks) return names;
  while (const dirent* entry = readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream comm(std::string("/proc/self/task/") + entry->d_name + "/comm");
    std::string name;
    if (std::getline(comm, name)) names.insert(name);
  }
  closedir(tasks);
  return names;
}

}  // namespace

TEST(ThreadNames, TheCommandWorkersAreNumbered) {
  std::mutex mutex;
  std::condition_variable changed;
  bool release = false;
  {
    kadrelle::shell::WorkerPool pool(3);
    pool.post([&] {
      std::unique_lock lock(mutex);
      changed.wait(lock, [&] { return release; });
    });
    // Each worker names itself as it starts: wait for the three names, not for a time.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    std::multiset<std::string> names;
    do {
      names = thread_names();
      if (names.count("kadrelle-work-1") && names.count("kadrelle-work-2") && names.count("kadrelle-work-3")) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    } while (std::chrono::steady_clock::now() < deadline);
    EXPECT_EQ(names.count("kadrelle-work-1"), 1u);
    EXPECT_EQ(names.count("kadrelle-work-2"), 1u);
    EXPECT_EQ(names.count("kadrelle-work-3"), 1u);
    {
      std::lock_guard lock(mutex);
      release = true;
    }
    changed.notify_all();
  }
  EXPECT_EQ(thread_names().count("kadrelle-work-1"), 0u);  // joined with the pool
}
