// Calls held unanswered (those without the invoke key) are bounded by their number and by the
// body bytes they announce: past either bound the oldest go first.
#include "src/platform/held_calls.hpp"

#include <gtest/gtest.h>

using kadrelle::platform::HeldCalls;

TEST(HeldCalls, LetsTheOldestGoPastEitherBound) {
  constexpr std::size_t MiB = std::size_t(1) << 20;
  struct Step {
    int call;
    std::size_t bytes;
    std::vector<int> released;
  };
  const struct {
    const char* what;
    HeldCalls<int>::Limits limits;
    std::vector<Step> steps;
    std::size_t count, bytes;  // held at the end
  } cases[] = {
      {"by number", {3, 100 * MiB}, {{1, 0, {}}, {2, 0, {}}, {3, 0, {}}, {4, 0, {1}}, {5, 1, {2}}}, 3, 1},
      // Six calls announcing 256 MiB each are never held at once: each is over the bound alone.
      {"a body over the bound alone", {64, 32 * MiB}, {{1, 256 * MiB, {1}}, {2, 256 * MiB, {2}}, {3, 1, {}}}, 1, 1},
      {"by bytes", {64, 32 * MiB}, {{1, 10 * MiB, {}}, {2, 10 * MiB, {}}, {3, 10 * MiB, {}}, {4, 22 * MiB, {1, 2}}}, 2, 32 * MiB},
      {"up to the bound exactly", {2, 20}, {{1, 10, {}}, {2, 10, {}}, {3, 0, {1}}}, 2, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    HeldCalls<int> held(c.limits);
    for (const Step& step : c.steps) EXPECT_EQ(held.hold(step.call, step.bytes), step.released) << "call " << step.call;
    EXPECT_EQ(held.count(), c.count);
    EXPECT_EQ(held.bytes(), c.bytes);
    EXPECT_EQ(held.release_all().size(), c.count);
    EXPECT_EQ(held.bytes(), 0u);
  }
}
