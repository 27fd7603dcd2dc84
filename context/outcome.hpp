#pragma once
// A value or the text of what went wrong: errors travel as values, never as exceptions.
#include <cassert>
#include <string>
#include <utility>
#include <variant>

namespace kadrelle::context {

struct Failure {
  std::string text;
};

template <class T>
class Outcome {
 public:
  Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit on purpose
  Outcome(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}  // NOLINT

  bool ok() const noexcept { return state_.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }

  // value() only when ok(), error() only when not.
  const T& value() const& { assert(ok()); return *std::get_if<0>(&state_); }
  T& value() & { assert(ok()); return *std::get_if<0>(&state_); }
  T&& value() && { assert(ok()); return std::move(*std::get_if<0>(&state_)); }
  const std::string& error() const { assert(!ok()); return std::get_if<1>(&state_)->text; }

 private:
  std::variant<T, Failure> state_;
};

inline Failure fail(std::string text) { return Failure{std::move(text)}; }

}  // namespace kadrelle::context
