#pragma once
// The host's one result type: a value, or what went wrong. Errors travel as values; an exception
// is caught where a library throws it and becomes one of these.
#include <cassert>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace kadrelle::context {

// The usual error: the text of what went wrong, which is what the caller reports.
struct Failure {
  std::string text;
};

inline Failure fail(std::string text) { return Failure{std::move(text)}; }

// A T, or an E where the caller needs more than a text (a file failure's stage, say).
template <class T, class E = Failure>
class Outcome {
 public:
  Outcome(T value) : state_(std::in_place_index<0>, std::move(value)) {}  // NOLINT: implicit on purpose
  Outcome(E error) : state_(std::in_place_index<1>, std::move(error)) {}  // NOLINT

  bool ok() const noexcept { return state_.index() == 0; }
  explicit operator bool() const noexcept { return ok(); }

  // value() only when ok(), error() only when not.
  const T& value() const& { assert(ok()); return *std::get_if<0>(&state_); }
  T& value() & { assert(ok()); return *std::get_if<0>(&state_); }
  T&& value() && { assert(ok()); return std::move(*std::get_if<0>(&state_)); }
  // The failure's text for a Failure, else the error itself.
  decltype(auto) error() const {
    assert(!ok());
    if constexpr (std::is_same_v<E, Failure>) {
      return (std::get_if<1>(&state_)->text);
    } else {
      return (*std::get_if<1>(&state_));
    }
  }

 private:
  std::variant<T, E> state_;
};

// Success with nothing to say, or an E.
template <class E>
class Outcome<void, E> {
 public:
  Outcome() = default;
  Outcome(E error) : error_(std::move(error)) {}  // NOLINT: implicit on purpose

  bool ok() const noexcept { return !error_; }
  explicit operator bool() const noexcept { return ok(); }
  decltype(auto) error() const {
    assert(!ok());
    if constexpr (std::is_same_v<E, Failure>) {
      return (error_->text);
    } else {
      return (*error_);
    }
  }

 private:
  std::optional<E> error_;
};

}  // namespace kadrelle::context
