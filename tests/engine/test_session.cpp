/*
 * Gives the test command its behaviour: an event that reaches it is written to the shared journal
 * first and then handed to an optional callback. The free functions fill in those callbacks to
 * make commands that send one line, open the control connection or log on. Such a command stays
 * current until a callback calls Finish.
 */
#include "tests/engine/test_session.h"

#include <gtest/gtest.h>

namespace zl::engine::test {

void TestCommand::Start()
{
    Command::Start();
    // Set before the callback runs, because the callback may call Finish at once and Running must
    // not overwrite that result.
    SetState(CommandState::Running);
    m_journal.push_back("start " + m_name);
    if (onStart)
        onStart(*this);
}

void TestCommand::OnReply(const ReplyLine& reply)
{
    m_journal.push_back("reply " + m_name + " " + std::to_string(reply.code));
    // Stored before the callback, which can then find this reply in replies too. Lines with code 0
    // are kept here but do not go to LogReply.
    replies.push_back(reply);
    if (reply.code != 0)
        LogReply(reply.text);
    if (onReply)
        onReply(*this, reply);
}

void TestCommand::OnConnect(CommSocket*, int error)
{
    m_journal.push_back("connect " + m_name + " " + std::to_string(error));
    if (onConnect)
        onConnect(*this, error);
}

void TestCommand::OnTimer(std::uint32_t)
{
    m_journal.push_back("timer " + m_name);
    if (onTimer)
        onTimer(*this);
}

namespace {

void finishOnFinal(TestCommand& command, const ReplyLine& reply)
{
    if (reply.IsFinal())
        command.Finish(reply.code < 400 ? CommandState::Done : CommandState::Failed);
}

void failOnConnectError(TestCommand& command, int error)
{
    if (error != 0)
        command.Finish(CommandState::Failed);
}

}  // namespace

void SendsLine(TestCommand& command, std::string line)
{
    command.onStart = [line](TestCommand& self) {
        if (!self.SendCommand(line + "\r\n"))
            self.Finish(CommandState::Failed);
    };
    command.onReply = finishOnFinal;
}

void OpensControl(TestCommand& command, unsigned port)
{
    command.onStart = [port](TestCommand& self) {
        if (!self.GetOwner().OpenControl(self, "127.0.0.1", port))
            self.Finish(CommandState::Failed);
    };
    command.onConnect = failOnConnectError;
    command.onReply = [](TestCommand& self, const ReplyLine& reply) {
        if (reply.IsFinal())
            self.Finish(reply.code == 220 ? CommandState::Done : CommandState::Failed);
    };
}

void LogsOn(TestCommand& command, unsigned port, std::string user, std::string password)
{
    // Must come first: it sets all three callbacks, and its own onReply would end the command at
    // the 220 greeting instead of going on to USER.
    OpensControl(command, port);
    command.onReply = [user, password](TestCommand& self, const ReplyLine& reply) {
        if (!reply.IsFinal())
            return;
        bool sent = false;
        switch (reply.code) {
        case 220:
            sent = self.SendCommand("USER ") && self.SendCommand(user, true, false) &&
                   self.SendCRLF();
            break;
        case 331:
            sent = self.SendCommand("PASS ") && self.SendCommand(password, false, false) &&
                   self.SendCRLF();
            break;
        case 230:
            self.GetOwner().SetConnected(true, nullptr, false);
            self.Finish(CommandState::Done);
            // Returns here because sent is still false, and the check below would finish the
            // command again as Failed.
            return;
        default: break;
        }
        if (!sent)
            self.Finish(CommandState::Failed);
    };
}

}  // namespace zl::engine::test
