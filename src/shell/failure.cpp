/*
 * Writes a one-line failure report to stderr and ends the process without normal shutdown;
 * startup_failure does both under the calling thread's name.
 */
#include "src/shell/failure.hpp"

#include <pthread.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace kadrelle::shell {

void write_failure_report(std::string_view thread, const char* file, int line, std::string_view message) {
  const std::string report = "thread '" + std::string(thread) + "' failed at " + file + ":" + std::to_string(line) +
                             ": " + std::string(message) + "\n";
  std::fwrite(report.data(), 1, report.size(), stderr);
  std::fflush(stderr);
}

std::string current_thread_name() {
  char name[16] = {};
  // Sixteen bytes is the Linux limit for a thread name including its terminator; if the lookup
  // fails, the name is "<unnamed>".
  if (pthread_getname_np(pthread_self(), name, sizeof name) != 0) return "<unnamed>";
  return name;
}

void end_process(int code) {
  // std::_Exit skips atexit handlers and stream flushing, so every open output stream is flushed
  // first to keep the report.
  std::fflush(nullptr);
  std::_Exit(code);
}

void startup_failure(const char* file, int line, std::string_view message) {
  write_failure_report(current_thread_name(), file, line, message);
  end_process(kStartupFailureCode);
}

}  // namespace kadrelle::shell
