#pragma once
// Calls held unanswered on purpose (a page call without the invoke key stays pending), bounded
// in number and in the bytes their bodies may hold: past either bound the oldest are let go.
#include <cstddef>
#include <deque>
#include <utility>
#include <vector>

namespace kadrelle::platform {

template <class Call>
class HeldCalls {
 public:
  struct Limits {
    std::size_t max_calls = 64;
    std::size_t max_bytes = std::size_t(32) << 20;
  };

  explicit HeldCalls(Limits limits = {}) : limits_(limits) {}

  // Holds `call`, whose body may hold `bytes`; answers the calls to let go now, oldest first
  // (`call` itself when it alone is over the bound).
  std::vector<Call> hold(Call call, std::size_t bytes) {
    std::vector<Call> released;
    if (bytes > limits_.max_bytes || limits_.max_calls == 0) {
      released.push_back(std::move(call));
      return released;
    }
    held_.emplace_back(std::move(call), bytes);
    bytes_ += bytes;
    while (held_.size() > limits_.max_calls || bytes_ > limits_.max_bytes) {
      bytes_ -= held_.front().second;
      released.push_back(std::move(held_.front().first));
      held_.pop_front();
    }
    return released;
  }

  std::vector<Call> release_all() {
    std::vector<Call> released;
    for (auto& [call, bytes] : held_) released.push_back(std::move(call));
    held_.clear();
    bytes_ = 0;
    return released;
  }

  std::size_t count() const { return held_.size(); }
  std::size_t bytes() const { return bytes_; }

 private:
  Limits limits_;
  std::deque<std::pair<Call, std::size_t>> held_;
  std::size_t bytes_ = 0;
};

}  // namespace kadrelle::platform
