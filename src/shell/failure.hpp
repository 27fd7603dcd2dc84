#pragma once
// Start-up failure reports: one line on the error stream naming the thread and the source place,
// then the message. Every start-up failure ends the process with 101.
#include <string>
#include <string_view>

namespace kadrelle::shell {

inline constexpr int kStartupFailureCode = 101;

void write_failure_report(std::string_view thread, const char* file, int line, std::string_view message);

// The calling thread's name as the system knows it.
std::string current_thread_name();

// Writes the report for the main thread, then ends the process with 101.
[[noreturn]] void startup_failure(const char* file, int line, std::string_view message);

// Ends the process at once with `code`, after flushing the standard streams.
[[noreturn]] void end_process(int code);

}  // namespace kadrelle::shell
