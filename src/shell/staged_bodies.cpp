#include "src/shell/staged_bodies.hpp"

#include <sys/random.h>

#include <cerrno>

#include "src/shell/thread.hpp"

namespace kadrelle::shell {
namespace {

constexpr const char* kUnknown = "invalid body: the staged bytes are unknown, used or expired";

// 128 random bits as hex: the token is all that names the bytes, so it must not be guessable.
std::optional<std::string> fresh_token() {
  std::uint8_t bytes[16];
  std::size_t filled = 0;
  while (filled < sizeof bytes) {
    const ssize_t n = getrandom(bytes + filled, sizeof bytes - filled, 0);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return std::nullopt;
    filled += static_cast<std::size_t>(n);
  }
  static constexpr char hex[] = "0123456789abcdef";
  std::string token;
  for (std::uint8_t b : bytes) token += hex[b >> 4], token += hex[b & 15];
  return token;
}

}  // namespace

StagedBodies::StagedBodies(Limits limits, Clock clock) : limits_(limits), clock_(std::move(clock)) {}

StagedBodies::~StagedBodies() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  sweep_wake_.notify_all();
  if (sweeper_.joinable()) sweeper_.join();
}

// Started with the first staged body: bytes whose call never comes go after `keep` even if
// nothing else is staged.
void StagedBodies::start_sweeper() {
  if (sweeper_.joinable()) return;
  sweeper_ = std::thread([this] {
    name_this_thread("kadrelle-staged");
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      sweep_wake_.wait_for(lock, limits_.sweep_every, [this] { return stopping_; });
      if (!stopping_) drop_expired(clock_());
    }
  });
}

void StagedBodies::drop_expired(std::chrono::steady_clock::time_point now) {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (now - it->second.at > limits_.keep) {
      bytes_ -= it->second.bytes->size();
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

context::Outcome<std::string> StagedBodies::stage(std::uint64_t view, Staged bytes) {
  if (view == 0 || !bytes) return context::fail("no view to stage bytes for");
  std::lock_guard lock(mutex_);
  drop_expired(clock_());
  // Refused rather than pushing out bytes another call is about to take: the page then sends
  // its body the ordinary way.
  if (entries_.size() >= limits_.max_bodies) return context::fail("too many staged bodies");
  if (bytes->size() > limits_.max_bytes - bytes_) return context::fail("too many staged bytes");
  auto token = fresh_token();
  if (!token) return context::fail("no random source");
  bytes_ += bytes->size();
  entries_.emplace(*token, Entry{view, std::move(bytes), clock_()});
  start_sweeper();
  return *token;
}

context::Outcome<StagedBodies::Staged> StagedBodies::take(std::uint64_t view, std::string_view token) {
  std::lock_guard lock(mutex_);
  drop_expired(clock_());
  auto it = entries_.find(token);
  if (it == entries_.end()) return context::fail(kUnknown);
  Entry entry = std::move(it->second);
  bytes_ -= entry.bytes->size();
  entries_.erase(it);
  // Another view's token is spent too: whoever holds it has no business with those bytes.
  if (entry.view != view) return context::fail(kUnknown);
  return entry.bytes;
}

void StagedBodies::release(std::uint64_t view, std::string_view token) {
  std::lock_guard lock(mutex_);
  auto it = entries_.find(token);
  if (it == entries_.end() || it->second.view != view) return;
  bytes_ -= it->second.bytes->size();
  entries_.erase(it);
}

void StagedBodies::view_gone(std::uint64_t view) {
  std::lock_guard lock(mutex_);
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.view == view) {
      bytes_ -= it->second.bytes->size();
      it = entries_.erase(it);
    } else {
      ++it;
    }
  }
}

std::size_t StagedBodies::staged_count() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

std::size_t StagedBodies::staged_bytes() const {
  std::lock_guard lock(mutex_);
  return bytes_;
}

}  // namespace kadrelle::shell
