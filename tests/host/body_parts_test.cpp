// Large bodies sent in parts: put together in any order, refused whole on any inconsistency,
// bounded, and never reaching a command before every part is in.
#include <algorithm>
#include <atomic>
#include <thread>
#include <numeric>
#include <sstream>

#include <gtest/gtest.h>

#include "src/shell/body_parts.hpp"
#include "src/shell/bridge.hpp"

using namespace kadrelle::shell;

namespace {

constexpr std::string_view kWrite = "plugin:fs|write_file";

PartLabel label(std::string call, std::size_t index, std::size_t count, std::size_t total) {
  return {std::move(call), false, index, count, total};
}
PartLabel commit(std::string call, std::size_t count, std::size_t total) { return {std::move(call), true, 0, count, total}; }

Bytes pattern(std::size_t size) {
  Bytes b(size);
  for (std::size_t i = 0; i < size; ++i) b[i] = static_cast<std::uint8_t>(i * 31 + i / 251);
  return b;
}
// Part i of n as the page script cuts it.
Bytes piece(const Bytes& whole, std::size_t index, std::size_t count) {
  const std::size_t size = (whole.size() + count - 1) / count;
  const std::size_t from = std::min(whole.size(), index * size);
  return Bytes(whole.begin() + from, whole.begin() + std::min(whole.size(), from + size));
}

std::string error_of(const std::variant<Bytes, std::string>& v) {
  return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "";
}

}  // namespace

TEST(PartStore, PutsTheBodyTogetherWhateverTheOrderOfArrival) {
  const Bytes whole = pattern(1003);  // 4 parts of 251, the last 250
  std::vector<std::size_t> order(4);
  std::iota(order.begin(), order.end(), 0);
  do {
    PartStore store;
    for (std::size_t i : order) EXPECT_EQ(store.add(label("c", i, 4, whole.size()), kWrite, piece(whole, i, 4)), std::nullopt);
    auto got = store.take(commit("c", 4, whole.size()), kWrite);
    ASSERT_TRUE(std::holds_alternative<Bytes>(got)) << error_of(got);
    EXPECT_EQ(std::get<Bytes>(got), whole);
    EXPECT_EQ(store.pending_calls(), 0u);
    EXPECT_EQ(store.pending_bytes(), 0u);
  } while (std::next_permutation(order.begin(), order.end()));
}

TEST(PartStore, AnyInconsistentPartFailsTheWholeCallWithItsText) {
  const Bytes whole = pattern(1000);
  struct Case {
    const char* name;
    PartLabel bad;
    Bytes bytes;
    std::string_view command;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"a duplicate", label("c", 1, 4, 1000), piece(whole, 1, 4), kWrite, "invalid body part: part received twice"},
      {"index past the count", label("c", 4, 4, 1000), Bytes(250), kWrite, "invalid body part: index out of range"},
      {"another count", label("c", 2, 5, 1000), Bytes(200), kWrite, "invalid body part: sizes differ between parts"},
      {"another total", label("c", 2, 4, 1001), Bytes(251), kWrite, "invalid body part: sizes differ between parts"},
      {"a short part", label("c", 2, 4, 1000), Bytes(249), kWrite, "invalid body part: wrong length"},
      {"a long part", label("c", 3, 4, 1000), Bytes(251), kWrite, "invalid body part: wrong length"},
      {"another command", label("c", 2, 4, 1000), piece(whole, 2, 4), "plugin:fs|read_file",
       "invalid body part: the command differs between parts"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PartStore store;
    ASSERT_EQ(store.add(label("c", 0, 4, 1000), kWrite, piece(whole, 0, 4)), std::nullopt);
    ASSERT_EQ(store.add(label("c", 1, 4, 1000), kWrite, piece(whole, 1, 4)), std::nullopt);
    EXPECT_EQ(store.add(c.bad, c.command, c.bytes), c.text);
    EXPECT_EQ(store.pending_bytes(), 0u);  // its bytes are let go at once
    // The good parts that follow are refused the same way, and so is the commit.
    EXPECT_EQ(store.add(label("c", 3, 4, 1000), kWrite, piece(whole, 3, 4)), c.text);
    EXPECT_EQ(error_of(store.take(commit("c", 4, 1000), kWrite)), c.text);
    EXPECT_EQ(store.pending_calls(), 0u);
  }
}

TEST(PartStore, RefusesLabelsThatCannotDescribeABody) {
  struct Case {
    PartLabel label;
    std::size_t bytes;
    std::string text;
  };
  PartLimits limits;
  limits.max_bytes = 1000;
  limits.max_parts = 8;
  const std::vector<Case> cases = {
      {label("a", 0, 0, 10), 0, "invalid body part: index out of range"},
      {label("b", 0, 2, 0), 0, "invalid body part: index out of range"},
      {label("c", 0, 9, 900), 100, "invalid body part: too many parts"},
      {label("d", 0, 4, 3), 1, "invalid body part: more parts than bytes"},
      {label("e", 0, 2, 1001), 501, "body too large for the bridge: 1001 bytes"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label.call);
    PartStore store(limits);
    EXPECT_EQ(store.add(c.label, kWrite, Bytes(c.bytes)), c.text);
    EXPECT_EQ(error_of(store.take(commit(c.label.call, c.label.count, c.label.total), kWrite)), c.text);
  }
  PartStore store(limits);
  EXPECT_EQ(error_of(store.take(commit("never", 2, 10), kWrite)), "invalid body part: no parts received, or they expired");
  ASSERT_EQ(store.add(label("half", 0, 2, 10), kWrite, Bytes(5)), std::nullopt);
  EXPECT_EQ(error_of(store.take(commit("half", 2, 10), kWrite)), "invalid body part: missing parts: 1 of 2");
  EXPECT_EQ(store.pending_calls(), 0u);

  // Headers: none is an ordinary call; some, or unreadable ones, are refused.
  Headers none;
  EXPECT_TRUE(std::holds_alternative<std::monostate>(read_part_label(none)));
  Headers some;
  some.add("Kadrelle-Part-Call", "x");
  EXPECT_EQ(std::get<std::string>(read_part_label(some)), "invalid body part: incomplete headers");
  Headers unreadable = some;
  unreadable.add("kadrelle-part-index", "-1");
  unreadable.add("kadrelle-part-count", "2");
  unreadable.add("kadrelle-part-total", "10");
  EXPECT_EQ(std::get<std::string>(read_part_label(unreadable)), "invalid body part: unreadable headers");
  Headers last = some;
  last.add("kadrelle-part-index", "commit");
  last.add("kadrelle-part-count", "2");
  last.add("kadrelle-part-total", "10");
  const auto c = std::get<PartLabel>(read_part_label(last));
  EXPECT_TRUE(c.commit);
  EXPECT_EQ(c.count, 2u);
  EXPECT_EQ(c.total, 10u);
}

TEST(PartStore, BoundedInBytesAndCallsAndForgetsIdleCalls) {
  auto now = std::chrono::steady_clock::time_point{};
  PartLimits limits;
  limits.max_bytes = 100;
  limits.max_calls = 2;
  limits.idle = std::chrono::seconds(60);
  PartStore store(limits, [&] { return now; });

  // A third call makes room by letting go of the one that waited longest.
  ASSERT_EQ(store.add(label("a", 0, 2, 40), kWrite, Bytes(20)), std::nullopt);
  ASSERT_EQ(store.add(label("b", 0, 2, 40), kWrite, Bytes(20)), std::nullopt);
  ASSERT_EQ(store.add(label("c", 0, 2, 40), kWrite, Bytes(20)), std::nullopt);
  EXPECT_EQ(store.pending_calls(), 2u);
  EXPECT_EQ(store.pending_bytes(), 80u);
  // A late part of the call pushed out is refused, and takes no room from the others.
  EXPECT_EQ(store.add(label("a", 1, 2, 40), kWrite, Bytes(20)), "invalid body part: the call was pushed out by newer ones");
  EXPECT_EQ(store.pending_calls(), 2u);
  EXPECT_EQ(error_of(store.take(commit("a", 2, 40), kWrite)), "invalid body part: the call was pushed out by newer ones");

  // So does a call whose bytes would not fit beside the others.
  ASSERT_EQ(store.add(label("big", 0, 2, 90), kWrite, Bytes(45)), std::nullopt);
  EXPECT_EQ(store.pending_calls(), 1u);
  EXPECT_EQ(store.pending_bytes(), 90u);

  // An abandoned call goes after a minute without a part; a call still arriving stays.
  now += std::chrono::seconds(59);
  ASSERT_EQ(store.add(label("big", 1, 2, 90), kWrite, Bytes(45)), std::nullopt);
  ASSERT_EQ(store.add(label("late", 0, 2, 10), kWrite, Bytes(5)), std::nullopt);
  now += std::chrono::seconds(61);
  EXPECT_EQ(store.pending_calls(), 2u);  // counted until the next visit
  EXPECT_EQ(error_of(store.take(commit("big", 2, 90), kWrite)), "invalid body part: no parts received, or they expired");
  EXPECT_EQ(store.pending_calls(), 0u);
  EXPECT_EQ(store.pending_bytes(), 0u);
}

// No part needs to arrive for an abandoned call to go: a timer forgets it.
TEST(PartStore, ATimerForgetsIdleCalls) {
  std::atomic<long> seconds{0};
  PartLimits limits;
  limits.idle = std::chrono::seconds(60);
  limits.sweep_every = std::chrono::milliseconds(1);
  PartStore store(limits, [&] { return std::chrono::steady_clock::time_point{} + std::chrono::seconds(seconds.load()); });
  ASSERT_EQ(store.add(label("abandoned", 0, 2, 1 << 20), kWrite, Bytes(1 << 19)), std::nullopt);
  EXPECT_EQ(store.pending_bytes(), std::size_t(1) << 20);
  seconds = 61;
  for (int i = 0; i < 5000 && store.pending_calls() > 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_EQ(store.pending_calls(), 0u);
  EXPECT_EQ(store.pending_bytes(), 0u);
  // Its late parts are refused rather than started again.
  EXPECT_EQ(store.add(label("abandoned", 1, 2, 1 << 20), kWrite, Bytes(1 << 19)),
            "invalid body part: no parts received, or they expired");
  EXPECT_EQ(store.pending_calls(), 0u);
}

// One call more than the store holds, its parts interleaved with the others': only the call
// pushed out fails; every other one completes.
TEST(PartStore, InterleavedCallsBeyondTheLimitFailOnlyTheOnePushedOut) {
  PartLimits limits;
  limits.max_calls = 16;
  PartStore store(limits);
  const Bytes whole = pattern(64);
  const std::size_t calls = 17;
  std::vector<std::optional<std::string>> first(calls), second(calls);
  for (std::size_t c = 0; c < calls; ++c)
    first[c] = store.add(label(std::to_string(c), 0, 2, 64), kWrite, piece(whole, 0, 2));
  for (std::size_t c = 0; c < calls; ++c)
    second[c] = store.add(label(std::to_string(c), 1, 2, 64), kWrite, piece(whole, 1, 2));
  std::size_t complete = 0;
  for (std::size_t c = 0; c < calls; ++c) {
    auto got = store.take(commit(std::to_string(c), 2, 64), kWrite);
    if (std::holds_alternative<Bytes>(got) && std::get<Bytes>(got) == whole) ++complete;
    else EXPECT_EQ(c, 0u) << error_of(got);
  }
  EXPECT_EQ(complete, calls - 1);
  EXPECT_EQ(second[0], "invalid body part: the call was pushed out by newer ones");
  EXPECT_EQ(store.pending_calls(), 0u);
}
