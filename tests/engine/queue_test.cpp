#include "tests/engine/test_session.h"

#include "engine/str_dup.h"
#include "engine/yield_command.h"

#include "tests/fixtures/spin.h"
#include "tests/support/core_app.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

namespace zl::engine {
namespace {

using test::Group;
using test::Journal;
using test::TestCommand;

bool has(const Journal& journal, const std::string& entry)
{
    return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

class QueueTest : public testing::Test {
protected:
    void SetUp() override
    {
        zl::test::coreApp();
        session.SetNotify(&notify);
    }

    std::unique_ptr<TestCommand> Make(const std::string& name, Request request = kNoRequest)
    {
        return std::make_unique<TestCommand>(session, name, journal, request);
    }
    // The command finishes inside its own start handler, so StartNext has already moved past it
    // when it returns.
    std::unique_ptr<TestCommand> MakeFinishing(const std::string& name, CommandState result,
                                               Request request = kNoRequest)
    {
        auto command = Make(name, request);
        command->onStart = [result](TestCommand& self) { self.Finish(result); };
        return command;
    }

    // Order matters: members are destroyed in reverse, so the session and the commands it still
    // owns go first, while the journal they write to and the notify object the session points at
    // still exist.
    Journal journal;
    test::RecordingNotify notify;
    CommBase session;
};

TEST_F(QueueTest, FinishedCommandsReportTheirRequestAndSetTheHaltFlag)
{
    struct Case {
        Request request;
        CommandState result;
        bool connected;
        bool reported;
        bool halted;
    };
    const Case cases[] = {
        {kNoRequest, CommandState::Done, true, true, false},
        {kNoRequest, CommandState::Failed, true, true, true},
        {kNoRequest, CommandState::Failed, false, true, false},
        {7, CommandState::Done, true, true, false},
        {kRequestClearHalt, CommandState::Failed, true, false, false},
        {kRequestHalt, CommandState::Done, true, false, true},
        {kRequestHalt, CommandState::Done, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "request " << c.request << " result " << static_cast<int>(c.result));
        notify.freed.clear();
        session.SetConnected(c.connected, nullptr, false);
        session.SetHalted(c.request == kRequestClearHalt);
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent,
                                     Group(MakeFinishing("A", c.result, c.request))));
        EXPECT_TRUE(session.StartNext());
        const std::vector<std::pair<bool, Request>> expected =
            c.reported
                ? std::vector<std::pair<bool, Request>>{{c.result != CommandState::Done, c.request}}
                : std::vector<std::pair<bool, Request>>{};
        EXPECT_EQ(notify.freed, expected);
        EXPECT_EQ(session.IsHalted(), c.halted);
        EXPECT_EQ(session.GetGroupCount(), 0);
    }
}

TEST_F(QueueTest, SecondFinishChangesNothing)
{
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(Make("A"), Make("B"))));
    session.StartNext();
    Command* a = session.GetCurrent();
    // Finishing A starts B at once, yet A can still be read below. The second Finish must neither
    // turn Done into Failed nor add a report.
    a->Finish(CommandState::Done);
    a->Finish(CommandState::Failed);
    EXPECT_EQ(a->GetState(), CommandState::Done);
    EXPECT_EQ(notify.freed.size(), 1u);
    EXPECT_TRUE(has(journal, "start B"));
}

TEST_F(QueueTest, NavigationGroupReplacesADelayedChangeOfFolder)
{
    session.SetConnected(true, nullptr, false);
    auto delayed = Make("cwd", 11);
    TestCommand* cwd = delayed.get();
    delayed->onStart = [](TestCommand& self) { EXPECT_TRUE(Command::SetTimer(&self, 60000)); };
    ASSERT_TRUE(session.AddGroup(GroupTag::Navigation,
                                 Group(std::move(delayed), Make("pwd"), Make("list"))));
    session.StartNext();
    ASSERT_TRUE(Command::HoldsTimer(cwd));
    ASSERT_TRUE(session.AddGroup(GroupTag::Navigation, Group(Make("list2", 12))));
    EXPECT_EQ(cwd->GetState(), CommandState::Failed);
    EXPECT_FALSE(Command::HoldsTimer(cwd));
    EXPECT_EQ(notify.freed, (std::vector<std::pair<bool, Request>>{{true, 11}}));
    EXPECT_TRUE(has(journal, "destroy pwd"));
    EXPECT_TRUE(has(journal, "destroy list"));
    EXPECT_TRUE(session.IsHalted());
    EXPECT_EQ(session.GetGroupCount(), 1);
    session.StartNext();
    EXPECT_TRUE(has(journal, "start list2"));
    EXPECT_FALSE(has(journal, "start pwd"));
}

TEST_F(QueueTest, IndependentGroupsRemoveNothingAndEverythingRemovesAll)
{
    ASSERT_TRUE(session.AddGroup(GroupTag::Navigation, Group(Make("nav"))));
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(Make("get"))));
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(Make("put"))));
    session.StartNext();
    // The count includes the group whose command is running: nav has started and is still one of
    // the three.
    EXPECT_EQ(session.GetGroupCount(), 3);
    ASSERT_TRUE(session.AddGroup(GroupTag::Everything, Group(Make("quit"))));
    EXPECT_EQ(session.GetGroupCount(), 1);
    EXPECT_TRUE(has(journal, "destroy get"));
    EXPECT_TRUE(has(journal, "destroy put"));
    EXPECT_FALSE(has(journal, "start get"));
    session.StartNext();
    EXPECT_TRUE(has(journal, "start quit"));
}

TEST_F(QueueTest, The257thGroupIsRefusedAndFreed)
{
    for (int i = 0; i < CommBase::kMaxGroups; ++i)
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(Make("g" + std::to_string(i)))));
    session.StartNext();
    // The running group keeps its place in the queue, so the StartNext above made no room.
    EXPECT_FALSE(session.AddGroup(GroupTag::Independent, Group(Make("extra"))));
    EXPECT_TRUE(has(journal, "destroy extra"));
    EXPECT_EQ(session.GetGroupCount(), CommBase::kMaxGroups);
    // The accepted groups took the ids 0 to 255. A refused group uses up no id, so the next one is
    // still 256.
    EXPECT_EQ(session.GetNextGroupId(), 256);
}

TEST_F(QueueTest, GroupIdsWrapAfter256)
{
    std::vector<int> ids;
    // Each command finishes inside StartNext, so its group is gone before the next is added and
    // 300 additions never meet the group limit.
    for (int i = 0; i < 300; ++i) {
        auto command = Make("c");
        command->onStart = [&ids](TestCommand& self) {
            ids.push_back(self.GetGroupId());
            self.Finish(CommandState::Done);
        };
        ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(command))));
        session.StartNext();
    }
    ASSERT_EQ(ids.size(), 300u);
    // Ids run from 0 to 256, which is 257 values for at most 256 groups: entry 256 has id 256,
    // entry 257 is back at 0 and entry 299 has 42.
    for (int i = 0; i < 300; ++i)
        EXPECT_EQ(ids[static_cast<std::size_t>(i)], i % 257);
    EXPECT_EQ(session.GetGroupCount(), 0);
}

TEST_F(QueueTest, RefusedGroupFreesItsCommandsAndTellsTheCaller)
{
    EXPECT_FALSE(
        session.AddGroup(GroupTag::Independent, Group(Make("a"), std::unique_ptr<TestCommand>())));
    EXPECT_TRUE(has(journal, "destroy a"));
    auto broken = Make("broken");
    broken->BreakInConstructor();
    EXPECT_FALSE(session.AddGroup(GroupTag::Independent, Group(Make("b"), std::move(broken))));
    EXPECT_TRUE(has(journal, "destroy b"));
    EXPECT_FALSE(session.AddGroup(GroupTag::Independent, {}));
    EXPECT_EQ(session.GetGroupCount(), 0);
    EXPECT_EQ(session.GetNextGroupId(), 0);
    EXPECT_EQ(session.GetCurrent(), nullptr);
}

TEST_F(QueueTest, FailedCommandDiscardsTheRestOfItsGroupOnly)
{
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent,
                                 Group(MakeFinishing("cwd", CommandState::Failed), Make("pwd"))));
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(Make("next"))));
    session.StartNext();
    EXPECT_TRUE(has(journal, "destroy pwd"));
    EXPECT_FALSE(has(journal, "start pwd"));
    EXPECT_TRUE(has(journal, "start next"));
    // Removed commands are deleted without a report.
    EXPECT_EQ(notify.freed, (std::vector<std::pair<bool, Request>>{{true, 0}}));
}

TEST_F(QueueTest, FinishDuringACallbackIsAppliedWhenTheCallbackEnds)
{
    // A request that arrives while the running command waits in a callback (a pump, a prompt)
    // replaces its navigation group: the removal ends, and the cancel takes effect afterwards.
    auto pumping = Make("list");
    bool stillRunningInside = false;
    bool added = false;
    pumping->onStart = [&](TestCommand& self) {
        // While the guard lives, a finish of this command is held back, so it still reads as
        // running after AddGroup has returned.
        const Command::CallbackGuard guard(self);
        added = session.AddGroup(GroupTag::Navigation, Group(Make("list2")));
        stillRunningInside = self.IsRunning();
    };
    ASSERT_TRUE(session.AddGroup(GroupTag::Navigation, Group(std::move(pumping))));
    // The guard ends with the handler; the held failure is then applied and list2 starts within
    // this same call.
    session.StartNext();
    EXPECT_TRUE(added);
    EXPECT_TRUE(stillRunningInside);
    EXPECT_TRUE(has(journal, "start list2"));
    EXPECT_EQ(notify.freed, (std::vector<std::pair<bool, Request>>{{true, 0}}));
    EXPECT_EQ(session.GetGroupCount(), 1);
}

TEST_F(QueueTest, TheCommandTimerHasOneHolder)
{
    auto first = Make("cwd");
    int ticks = 0;
    // Arming once is enough for repeated ticks: onTimer runs twice without setting the timer
    // again.
    first->onStart = [](TestCommand& self) { EXPECT_TRUE(Command::SetTimer(&self, 1)); };
    first->onTimer = [&ticks](TestCommand& self) {
        if (++ticks == 2)
            self.Finish(CommandState::Done);
    };
    auto second = Make("cwd2");
    bool armed = true;
    second->onStart = [&armed](TestCommand& self) { armed = Command::SetTimer(&self, 60000); };
    TestCommand* firstRaw = first.get();
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(first))));
    session.StartNext();
    EXPECT_FALSE(Command::SetTimer(nullptr, 1)) << "the timer is busy";
    ASSERT_TRUE(zl::test::SpinUntil([&] { return ticks == 2; }));
    EXPECT_EQ(firstRaw->GetState(), CommandState::Done);
    // Finishing gives the timer back without a KillTimer call, which is why the ownerless SetTimer
    // below succeeds.
    EXPECT_FALSE(Command::HoldsTimer(firstRaw));
    EXPECT_TRUE(Command::SetTimer(nullptr, 60000));
    ASSERT_TRUE(session.AddGroup(GroupTag::Independent, Group(std::move(second))));
    session.StartNext();
    EXPECT_TRUE(Command::KillTimer());
    EXPECT_TRUE(armed) << "an ownerless timer does not hold the next command back";
}

TEST_F(QueueTest, YieldCommandLetsWaitingEventsRun)
{
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    ASSERT_TRUE(
        session.AddGroup(GroupTag::Independent, Group(std::make_unique<YieldCommand>(session, 5))));
    session.StartNext();
    EXPECT_TRUE(ran);
    EXPECT_EQ(notify.freed, (std::vector<std::pair<bool, Request>>{{false, 5}}));
}

TEST_F(QueueTest, CancelDuringThePumpIsAppliedWhenThePumpReturns)
{
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [this] { session.CancelCurrent(); }, Qt::QueuedConnection);
    ASSERT_TRUE(
        session.AddGroup(GroupTag::Independent, Group(std::make_unique<YieldCommand>(session, 5))));
    session.StartNext();
    // The cancel's result wins over the done that the command gave after pumping.
    EXPECT_EQ(notify.freed, (std::vector<std::pair<bool, Request>>{{true, 5}}));
    EXPECT_EQ(session.GetCurrent(), nullptr);
}

TEST(SessionLifetime, DisposedInsideAHandlerIsDeletedAfterIt)
{
    zl::test::coreApp();
    Journal journal;
    auto owned = std::make_unique<CommBase>();
    CommBase* session = owned.get();
    auto command = std::make_unique<TestCommand>(*session, "A", journal);
    command->onStart = [&owned](TestCommand& self) {
        EXPECT_TRUE(self.GetOwner().IsDispatching());
        // Gives up the session while one of its handlers is on the stack. Deleting it at once
        // would destroy self before the Finish call that follows.
        CommBase::Dispose(std::move(owned));
        self.Finish(CommandState::Done);
    };
    ASSERT_TRUE(session->AddGroup(GroupTag::Independent, test::Group(std::move(command))));
    session->StartNext();
    EXPECT_FALSE(has(journal, "destroy A"));
    ASSERT_TRUE(zl::test::SpinUntil([&] { return has(journal, "destroy A"); }));
}

TEST(StrDup, CopiesTextsAndStopsAtTheirEnd)
{
    EXPECT_EQ(StrDup(nullptr), nullptr);
    EXPECT_STREQ(StrDup("folder").get(), "folder");
    EXPECT_STREQ(StrDupN("folder", 3).get(), "fol");
    // The count is an upper bound: copying stops at the terminator, so 10 on a text of two
    // characters gives just "ab".
    EXPECT_STREQ(StrDupN("ab", 10).get(), "ab");
    EXPECT_EQ(StrDupN(nullptr, 2), nullptr);
}

}  // namespace
}  // namespace zl::engine
