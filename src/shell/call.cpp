/*
 * Implements header lookup by ASCII-case-insensitive name and the lazy reading of a call's body.
 * take_body runs the call's body_source at most once and caches the result in the mutable body, so
 * any later reader sees that same value.
 */
#include "src/shell/call.hpp"

namespace kadrelle::shell {

namespace {
// Only A to Z are folded, so "Content-Type" matches "content-type" while non-ASCII bytes must be
// equal.
bool same_ascii_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}
}  // namespace

// Returns the first header with that name in arrival order, or nullptr; later duplicates are never
// reached here.
const std::string* Headers::find(std::string_view name) const {
  for (const auto& [n, v] : items_)
    if (same_ascii_nocase(n, name)) return &v;
  return nullptr;
}

const InvokeBody& take_body(const CommandCall& call) {
  if (call.body_source) {
    // The source is cleared explicitly because a moved-from std::function is valid but
    // unspecified. The null check above then keeps a second call from reading the request again.
    auto source = std::move(call.body_source);
    call.body_source = nullptr;
    call.body = source();
  }
  return call.body;
}

// Drops every header with that name, not just the first, and keeps the rest in arrival order.
Headers Headers::without(std::string_view name) const {
  Headers out;
  for (const auto& [n, v] : items_)
    if (!same_ascii_nocase(n, name)) out.add(n, v);
  return out;
}

std::string argument_error(std::string_view command, std::string_view detail) {
  return "invalid arguments for command " + std::string(command) + ": " + std::string(detail);
}

}  // namespace kadrelle::shell
