#pragma once
// A bound on automatic retries over time. GTK-free.
#include <chrono>
#include <deque>

namespace kadrelle::platform::gtk {

/** At most `limit` automatic reloads within any `window` of time. */
class ReloadBudget {
 public:
  using Clock = std::chrono::steady_clock;
  ReloadBudget(int limit, Clock::duration window) : limit_(limit), window_(window) {}
  /** Takes one reload at `now`; false when the budget of the last window is spent. */
  bool take(Clock::time_point now) {
    while (!taken_.empty() && now - taken_.front() >= window_) taken_.pop_front();
    if (static_cast<int>(taken_.size()) >= limit_) return false;
    taken_.push_back(now);
    return true;
  }

 private:
  int limit_;
  Clock::duration window_;
  std::deque<Clock::time_point> taken_;
};

}  // namespace kadrelle::platform::gtk
