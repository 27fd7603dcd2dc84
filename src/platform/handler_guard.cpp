#include "src/platform/handler_guard.hpp"

#include <cstdio>
#include <cstdlib>

namespace kadrelle::platform {
namespace {

HandlerFailure& reporter() {
  static HandlerFailure report;
  return report;
}

constexpr int kHandlerFailureCode = 101;

}  // namespace

void set_handler_failure(HandlerFailure report) { reporter() = std::move(report); }

void handler_failed(const char* file, int line, std::string_view message) noexcept {
  try {
    if (reporter()) reporter()(file, line, message);
  } catch (...) {
    // a report that cannot be written is no reason to end any other way
  }
  std::fprintf(stderr, "failed at %s:%d: %.*s\n", file, line, static_cast<int>(message.size()), message.data());
  std::fflush(nullptr);
  std::_Exit(kHandlerFailureCode);
}

}  // namespace kadrelle::platform
