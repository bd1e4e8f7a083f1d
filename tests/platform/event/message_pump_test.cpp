/*
 * Runs queued calls through PumpMessages and RunMessageLoop to check nesting and how a quit
 * request travels between them. Quit state belongs to the process, so each test that asks to quit
 * also runs the main loop to its end.
 */
#include "platform/event/message_pump.h"

#include "tests/support/core_app.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <functional>

namespace {

class MessagePumpTest : public testing::Test {
protected:
    void SetUp() override { zl::test::coreApp(); }
};

void post(std::function<void()> call)
{
    // Queued, so the call waits for the event loop even when posted from the same thread.
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(call), Qt::QueuedConnection);
}

TEST_F(MessagePumpTest, PumpDispatchesWaitingEventsAndRefusesToNest)
{
    int ran = 0;
    zl::PumpResult nested = zl::PumpResult::Done;
    post([&] {
        ++ran;
        EXPECT_TRUE(zl::IsPumping());
        nested = zl::PumpMessages();
    });
    post([&] { ++ran; });
    EXPECT_EQ(zl::PumpMessages(), zl::PumpResult::Done);
    EXPECT_EQ(ran, 2);
    EXPECT_EQ(nested, zl::PumpResult::Refused);
    EXPECT_FALSE(zl::IsPumping());
}

TEST_F(MessagePumpTest, QuitAskedWhilePumpingIsRemembered)
{
    post([] { zl::PostQuitMessage(3); });
    EXPECT_EQ(zl::PumpMessages(), zl::PumpResult::QuitRequested);
    EXPECT_TRUE(zl::IsQuitPending());
    EXPECT_EQ(zl::PumpMessages(), zl::PumpResult::QuitRequested);
    // The main loop ends at once with the remembered code instead of running forever.
    EXPECT_EQ(zl::RunMessageLoop(), 3);
    // RunMessageLoop used the request up, whereas the two pumps only reported it.
    EXPECT_FALSE(zl::IsQuitPending());
}

TEST_F(MessagePumpTest, QtQuitInsideTheMainLoopIsSeenByAPump)
{
    zl::PumpResult seen = zl::PumpResult::Done;
    post([&] {
        // Posted from inside a running call, so the pump on the next line is what dispatches the
        // quit.
        post([] { QCoreApplication::quit(); });
        seen = zl::PumpMessages();
    });
    EXPECT_EQ(zl::RunMessageLoop(), 0);
    EXPECT_EQ(seen, zl::PumpResult::QuitRequested);
}

}  // namespace
