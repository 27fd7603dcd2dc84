/*
 * Starts POSIX threads with a chosen stack size and name and returns a join handle. thread_main
 * names the new thread from inside it and owns the start record.
 */
#include "src/shell/thread.hpp"

#include <pthread.h>

#include <cstring>

namespace kadrelle::shell {

std::string OsError::text() const { return std::string(std::strerror(code)) + " (os error " + std::to_string(code) + ")"; }

namespace {

struct Start {
  std::string name;
  std::function<void()> body;
};

void* thread_main(void* arg) {
  // Owning the record here frees the name and body when the thread ends.
  std::unique_ptr<Start> start(static_cast<Start*>(arg));
  name_this_thread(start->name);
  start->body();
  return nullptr;
}

class PosixJoin final : public JoinHandle {
 public:
  explicit PosixJoin(pthread_t t) : thread_(t) {}
  ~PosixJoin() override {
    // Detaching an unjoined thread lets the system reclaim it once it ends, so dropping the handle
    // never blocks.
    if (!joined_) pthread_detach(thread_);
  }
  void join() override {
    if (!joined_) pthread_join(thread_, nullptr);
    joined_ = true;
  }

 private:
  pthread_t thread_;
  bool joined_ = false;
};

}  // namespace

// The system keeps 15 bytes plus the terminator, so "kadrelle-work-10" is cut to its first 15
// characters.
void name_this_thread(const std::string& name) { pthread_setname_np(pthread_self(), name.substr(0, 15).c_str()); }

ThreadStarter posix_thread_starter() {
  return [](std::size_t stack_size, const std::string& name,
            std::function<void()> body) -> ThreadStart {
    pthread_attr_t attr;
    if (int e = pthread_attr_init(&attr)) return OsError{e};
    if (int e = pthread_attr_setstacksize(&attr, stack_size)) {
      pthread_attr_destroy(&attr);
      return OsError{e};
    }
    auto start = std::make_unique<Start>(Start{name, std::move(body)});
    pthread_t thread;
    const int e = pthread_create(&thread, &attr, thread_main, start.get());
    pthread_attr_destroy(&attr);
    // On failure the unique_ptr still owns the record and frees it.
    if (e) return OsError{e};
    start.release();  // the thread owns it now
    return std::unique_ptr<JoinHandle>(std::make_unique<PosixJoin>(thread));
  };
}

}  // namespace kadrelle::shell
