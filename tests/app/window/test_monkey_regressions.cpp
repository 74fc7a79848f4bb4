// Sequences the monkey found, replayed step for step on a fresh window: each held a fault once.
#include "monkey/monkey.h"

#include <gtest/gtest.h>

namespace {

// The window froze on its first series of a huge value: the axis took the new range while the
// step of its empty range was in force, and the chart laid out range/step ticks without end.
TEST(MonkeyRegressions, AHugeValueFirst)
{
    EXPECT_EQ(slcmonkey::Replay({
                  "open huge 1 6409 menu",
                  "open tiny 5 1 menu",
                  "open extremes 40 7 key",
              }),
              "");
}

} // namespace
