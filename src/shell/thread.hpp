#pragma once
// Starting a named thread with a given stack, and waiting for it.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "context/outcome.hpp"

namespace kadrelle::shell {

struct OsError {
  int code = 0;
  // "<description> (os error <code>)"
  std::string text() const;
};

class JoinHandle {
 public:
  virtual ~JoinHandle() = default;
  virtual void join() = 0;
};

using ThreadStart = context::Outcome<std::unique_ptr<JoinHandle>, OsError>;
using ThreadStarter =
    std::function<ThreadStart(std::size_t stack_size, const std::string& name, std::function<void()> body)>;

// POSIX threads: pthread_attr_setstacksize, then the name is set by the thread itself.
ThreadStarter posix_thread_starter();

// Names the calling thread (the system keeps 15 bytes), so that failure reports and debuggers
// tell the host's threads apart.
void name_this_thread(const std::string& name);

}  // namespace kadrelle::shell
