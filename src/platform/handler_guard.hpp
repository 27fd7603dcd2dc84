#pragma once
// Our code called back from the event loop's C frames (signal handlers, scheme handlers, idle
// sources, dialog answers): a failure inside ends the process with its report and 101. An
// exception never unwinds through GTK's frames, which would end the process in std::terminate.
#include <exception>
#include <functional>
#include <string_view>

namespace kadrelle::platform {

// Writes the report and ends the process; set once, before the loop runs.
using HandlerFailure = std::function<void(const char* file, int line, std::string_view message)>;
void set_handler_failure(HandlerFailure report);

// Reports through the handler set above (or a plain line on the error stream) and ends with 101.
[[noreturn]] void handler_failed(const char* file, int line, std::string_view message) noexcept;

// Runs `handler` and passes its result on; `file` and `line` are the caller's, for the report.
template <class F>
decltype(auto) guarded(F&& handler, const char* file = __builtin_FILE(), int line = __builtin_LINE()) noexcept {
  try {
    return handler();
  } catch (const std::exception& error) {
    handler_failed(file, line, error.what());
  } catch (...) {
    handler_failed(file, line, "an exception that is not a std::exception");
  }
}

}  // namespace kadrelle::platform

namespace kadrelle::platform {

// A C callback for the function F, guarded: G_CALLBACK(Guarded<on_event>::call).
template <auto F>
struct Guarded;
template <class R, class... A, R (*F)(A...)>
struct Guarded<F> {
  static R call(A... args) noexcept {
    return guarded([&]() -> R { return F(args...); });
  }
};

}  // namespace kadrelle::platform
