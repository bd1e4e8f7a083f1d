#include "platform/event/timer.h"

#include "tests/fixtures/spin.h"
#include "tests/support/core_app.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using zl::test::SpinUntil;

class TimerTest : public testing::Test {
protected:
    void SetUp() override { zl::test::coreApp(); }
    int owner = 0;
};

TEST_F(TimerTest, TimersOfOneOwnerKeepTheirIdsAndStopWhenKilledInside)
{
    std::vector<std::uintptr_t> fired;
    EXPECT_EQ(zl::SetTimer(&owner, 7, 1,
                           [&](std::uintptr_t id, std::uint32_t) {
                               fired.push_back(id);
                               zl::KillTimer(&owner, id);
                           }),
              7u);
    EXPECT_EQ(zl::SetTimer(&owner, 9, 1,
                           [&](std::uintptr_t id, std::uint32_t) {
                               fired.push_back(id);
                               if (std::count(fired.begin(), fired.end(), 9u) == 3)
                                   zl::KillTimer(&owner, id);
                           }),
              9u);
    ASSERT_TRUE(SpinUntil([&] { return fired.size() == 4; }));
    zl::test::SpinQueued();
    EXPECT_EQ(std::count(fired.begin(), fired.end(), 7u), 1);
    EXPECT_EQ(std::count(fired.begin(), fired.end(), 9u), 3);
    EXPECT_FALSE(zl::KillTimer(&owner, 7));
}

TEST_F(TimerTest, SettingAnIdAgainReplacesItsProcedure)
{
    int first = 0;
    int second = 0;
    // The long interval keeps the first procedure from coming due during the test, so `first`
    // stays 0 unless the second call failed to replace it.
    ASSERT_EQ(zl::SetTimer(&owner, 1, 60000, [&](std::uintptr_t, std::uint32_t) { ++first; }), 1u);
    ASSERT_EQ(zl::SetTimer(&owner, 1, 1, [&](std::uintptr_t, std::uint32_t) { ++second; }), 1u);
    ASSERT_TRUE(SpinUntil([&] { return second > 0; }));
    EXPECT_EQ(first, 0);
    zl::KillTimers(&owner);
    EXPECT_FALSE(zl::KillTimer(&owner, 1));
}

TEST_F(TimerTest, TimersWithoutOwnerGetIdsOfTheirOwn)
{
    const auto a = zl::SetTimer(nullptr, 5, 60000, [](std::uintptr_t, std::uint32_t) {});
    // Both calls ask for id 5, yet without an owner the returned ids differ, and only those
    // returned values are used to kill the timers.
    const auto b = zl::SetTimer(nullptr, 5, 60000, [](std::uintptr_t, std::uint32_t) {});
    EXPECT_NE(a, 0u);
    EXPECT_NE(b, 0u);
    EXPECT_NE(a, b);
    EXPECT_TRUE(zl::KillTimer(nullptr, a));
    EXPECT_TRUE(zl::KillTimer(nullptr, b));
    // An empty procedure is refused with 0 instead of the requested id.
    EXPECT_EQ(zl::SetTimer(&owner, 3, 10, {}), 0u);
}

}  // namespace
