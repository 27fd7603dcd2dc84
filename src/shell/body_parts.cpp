/*
 * Keeps the parts of bodies sent in pieces until their commit, under one mutex that guards every
 * map and counter. read_part_label turns a request's part headers into a PartLabel. add checks
 * that label against the call it names, creating the call on its first part with a buffer of the
 * announced total, and copies the bytes into place outside the lock. take hands back the whole
 * buffer once every part has been counted. Every ending goes through release, which remembers the
 * reason so that late parts and commits get that text, and a sweeper thread started with the first
 * pending call drops idle calls between arrivals.
 */
#include "src/shell/body_parts.hpp"

#include <cstring>

#include "src/shell/thread.hpp"

namespace kadrelle::shell {
namespace {

// Digits only, at most 15 of them, so the value stays below 10^15; leading zeros are accepted
// ("007" is 7), and an empty text or one with a sign or space is refused.
std::optional<std::size_t> number(const std::string& text) {
  if (text.empty() || text.size() > 15) return std::nullopt;
  std::size_t n = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + static_cast<std::size_t>(c - '0');
  }
  return n;
}

// Ceiling division gives the length of every part but the last: a total of 10 in 3 parts gives 4,
// so the parts hold 4, 4 and 2 bytes. count must not be zero.
std::size_t part_size(std::size_t total, std::size_t count) { return (total + count - 1) / count; }

std::string bad(std::string_view detail) { return "invalid body part: " + std::string(detail); }

}  // namespace

std::variant<std::monostate, PartLabel, std::string> read_part_label(const Headers& headers) {
  const std::string* call = headers.find(kPartCallHeader);
  const std::string* index = headers.find(kPartIndexHeader);
  const std::string* count = headers.find(kPartCountHeader);
  const std::string* total = headers.find(kPartTotalHeader);
  // Any one of the four headers alone makes the set incomplete; only their complete absence marks
  // an ordinary call.
  if (!call && !index && !count && !total) return std::monostate{};
  if (!call || !index || !count || !total || call->empty() || call->size() > 64) return bad("incomplete headers");
  PartLabel label;
  label.call = *call;
  // The commit names no index, so its index reads as 0; its count and total must still parse, and
  // take compares them with the call's.
  label.commit = *index == kPartCommit;
  const auto i = label.commit ? std::optional<std::size_t>(0) : number(*index);
  const auto n = number(*count);
  const auto t = number(*total);
  if (!i || !n || !t) return bad("unreadable headers");
  label.index = *i;
  label.count = *n;
  label.total = *t;
  return label;
}

constexpr const char* kPushedOut = "invalid body part: the call was pushed out by newer ones";
constexpr const char* kExpired = "invalid body part: no parts received, or they expired";
constexpr const char* kOver = "invalid body part: the call is over";

PartStore::PartStore(Limits limits, Clock clock) : limits_(limits), clock_(std::move(clock)) {}

PartStore::~PartStore() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock so the sweeper's wait predicate sees it; the notify wakes it before its
    // sweep_every timeout, and join waits until it has left drop_idle.
    stopping_ = true;
  }
  sweep_wake_.notify_all();
  if (sweeper_.joinable()) sweeper_.join();
}

// Started with the first pending call: an abandoned call goes after `idle` even if no other
// part ever arrives.
void PartStore::start_sweeper() {
  // Called with mutex_ held; one thread serves the store for its whole life.
  if (sweeper_.joinable()) return;
  sweeper_ = std::thread([this] {
    name_this_thread("kadrelle-parts");
    // This blocks until the caller that started the thread releases the mutex; the timed wait then
    // releases it between sweeps.
    std::unique_lock lock(mutex_);
    while (!stopping_) {
      sweep_wake_.wait_for(lock, limits_.sweep_every, [this] { return stopping_; });
      if (!stopping_) drop_idle(clock_());
    }
  });
}

void PartStore::fail_call(const PartLabel& label, std::string_view command, std::string text) {
  std::lock_guard lock(mutex_);
  auto it = calls_.find(label.call);
  // A pending call under another command is left as it is; under the same command it is failed, so
  // its other parts and its commit get this text.
  if (it != calls_.end()) {
    if (it->second.command == command) fail(it->second, std::move(text));
    return;
  }
  // An ended call is not revived by a refused late part.
  if (ended_.count(label.call)) return;
  // The failed entry reserves no bytes (total 0, failure set) but counts against max_calls, so the
  // call's later parts and commit get the text instead of starting afresh.
  Pending failed;
  failed.command = std::string(command);
  failed.failure = std::move(text);
  failed.touched = clock_();
  failed.order = next_order_++;
  calls_.emplace(label.call, std::move(failed));
  start_sweeper();
}

std::size_t PartStore::pending_calls() const {
  std::lock_guard lock(mutex_);
  return calls_.size();
}

std::size_t PartStore::pending_bytes() const {
  std::lock_guard lock(mutex_);
  return reserved_;
}

void PartStore::release(std::map<std::string, Pending>::iterator it, std::string why) {
  // A failed call gave its reservation back in fail already, so only a live call returns its total
  // here.
  if (!it->second.failure) reserved_ -= it->second.total;
  // The first reason recorded for an id is kept; a repeat is not appended again, so the deque and
  // the map hold the same ids.
  if (ended_.emplace(it->first, std::move(why)).second) ended_order_.push_back(it->first);
  // The oldest ended ids are forgotten first; after that, a late part of one of them would start a
  // new call.
  while (ended_order_.size() > limits_.ended_kept) {
    ended_.erase(ended_order_.front());
    ended_order_.pop_front();
  }
  calls_.erase(it);
}

std::optional<std::string> PartStore::fail(Pending& call, std::string text) {
  // failure stays set once written, so each call's total is subtracted at most once, here or in
  // release.
  if (!call.failure) reserved_ -= call.total;
  call.whole.reset();
  call.claimed.clear();
  // The call stays in calls_ until it idles out, is pushed out or is taken, so each later part
  // gets this same text; returning it lets add answer with it directly.
  call.failure = text;
  return text;
}

void PartStore::drop_idle(std::chrono::steady_clock::time_point now) {
  for (auto it = calls_.begin(); it != calls_.end();) {
    // next is taken first because release erases the entry it points to.
    auto next = std::next(it);
    if (now - it->second.touched > limits_.idle) release(it, kExpired);
    it = next;
  }
}

std::optional<std::string> PartStore::add(const PartLabel& label, std::string_view command, Bytes bytes) {
  std::unique_lock lock(mutex_);
  const auto now = clock_();
  // Expired calls go first, so their bytes and slots are free before the limits are checked.
  drop_idle(now);
  auto it = calls_.find(label.call);
  if (it == calls_.end()) {
    // A call that ended (pushed out, expired or committed) is not started again by a late part.
    if (const auto ended = ended_.find(label.call); ended != ended_.end()) return ended->second;
    std::optional<std::string> refusal;
    // A first part that is a commit has no parts to take, so it is refused like a bad index.
    if (label.commit || label.count == 0 || label.total == 0 || label.index >= label.count)
      refusal = bad("index out of range");
    else if (label.count > limits_.max_parts)
      refusal = bad("too many parts");
    else if ((label.count - 1) * part_size(label.total, label.count) >= label.total)
      refusal = bad("more parts than bytes");
    else if (label.total > limits_.max_bytes)
      refusal = "body too large for the bridge: " + std::to_string(label.total) + " bytes";
    // Full: the calls that waited longest make room (an abandoned call is the likeliest).
    const std::size_t wanted = refusal ? 0 : label.total;
    // A refused call wants no bytes, so only the count limit makes room for it. The oldest by
    // creation order goes first, not the least recently touched.
    while (!calls_.empty() && (calls_.size() >= limits_.max_calls || reserved_ + wanted > limits_.max_bytes)) {
      auto oldest = calls_.begin();
      for (auto c = calls_.begin(); c != calls_.end(); ++c)
        if (c->second.order < oldest->second.order) oldest = c;
      release(oldest, kPushedOut);
    }
    Pending fresh;
    fresh.command = std::string(command);
    fresh.count = label.count;
    fresh.total = label.total;
    fresh.touched = now;
    fresh.order = next_order_++;
    // Even a refused call is kept, as failed, so its other parts get the same refusal.
    if (refusal) {
      fresh.failure = refusal;
    } else {
      fresh.whole = std::make_shared<Bytes>(label.total);  // left unset: every byte is written once
      fresh.claimed.assign(label.count, false);
      reserved_ += label.total;
    }
    it = calls_.emplace(label.call, std::move(fresh)).first;
    start_sweeper();
    if (refusal) return refusal;
  }
  Pending& call = it->second;
  // Every part, even a bad one, keeps the call from going idle.
  call.touched = now;
  if (call.failure) return call.failure;
  if (call.command != command) return fail(call, bad("the command differs between parts"));
  // A commit belongs to take; seen here it fails the call.
  if (label.commit || label.count != call.count || label.total != call.total) return fail(call, bad("sizes differ between parts"));
  if (label.index >= call.count) return fail(call, bad("index out of range"));
  // claimed is set before the lock is dropped, so a duplicate that arrives during the copy is
  // refused.
  if (call.claimed[label.index]) return fail(call, bad("part received twice"));
  const std::size_t size = part_size(call.total, call.count);
  const std::size_t at = label.index * size;
  // With a total of 10 in 3 parts, index 2 starts at 8 and must carry min(4, 2) = 2 bytes.
  if (bytes.size() != std::min(size, call.total - at)) return fail(call, bad("wrong length"));
  call.claimed[label.index] = true;
  // Copied without the lock, into a buffer kept alive here even if the call is let go meanwhile.
  std::shared_ptr<Bytes> whole = call.whole;
  const std::uint64_t order = call.order;
  lock.unlock();
  std::memcpy(whole->data() + at, bytes.data(), bytes.size());
  lock.lock();
  // The iterator may be stale after the unlock; a found call with the same order is this call and
  // not a new one under the same id.
  it = calls_.find(label.call);
  // received counts only finished copies, and take relies on that count.
  if (it != calls_.end() && it->second.order == order && !it->second.failure) ++it->second.received;
  return std::nullopt;
}

std::variant<Bytes, std::string> PartStore::take(const PartLabel& label, std::string_view command) {
  std::lock_guard lock(mutex_);
  // Idle calls are dropped first, so an expired call answers with kExpired from ended_.
  drop_idle(clock_());
  auto it = calls_.find(label.call);
  if (it == calls_.end()) {
    const auto ended = ended_.find(label.call);
    // An id never seen, or already forgotten, reads as expired.
    return ended != ended_.end() ? ended->second : std::string(kExpired);
  }
  Pending& call = it->second;
  std::optional<std::string> refusal = call.failure;
  if (!refusal && call.command != command) refusal = bad("the command differs between parts");
  // The take must carry the commit flag and the same count and total as the parts.
  if (!refusal && (!label.commit || label.count != call.count || label.total != call.total))
    refusal = bad("sizes differ between parts");
  if (!refusal && call.received != call.count)
    refusal = bad("missing parts: " + std::to_string(call.received) + " of " + std::to_string(call.count));
  // Any refusal ends the call, and its late parts then get kOver.
  if (refusal) {
    release(it, kOver);
    return *refusal;
  }
  Bytes whole = std::move(*call.whole);  // every copy is done: each was counted after it
  release(it, kOver);
  return whole;
}

}  // namespace kadrelle::shell
