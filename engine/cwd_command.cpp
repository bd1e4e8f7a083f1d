/*
 * Changes the remote folder by sending CWD lines and reading the replies. SendCwd is the single
 * step of the walk: it runs at the start or after the delay, and again after each completed 250
 * reply, when it either sends the next component or finishes the command. A final reply with
 * another nonzero code ends in Failed.
 */
#include "engine/cwd_command.h"

#include "engine/command_line.h"
#include "engine/commbase.h"
#include "engine/reply_text.h"

namespace zl::engine {

CwdCommand::CwdCommand(CommBase& owner, std::string path, std::uint32_t delayMs, bool stepMode,
                       Request request)
    : Command(owner, request), m_stepMode(stepMode), m_delay(delayMs), m_path(std::move(path))
{
    if (!m_stepMode) {
        owner.NotifyParserFolderStart(m_path);
        return;
    }
    // Components are relative to the folder the session is in: a path from the root must
    // start there.
    std::string_view rest(m_path);
    if (!rest.empty() && rest.front() == '/')
        m_steps.emplace_back("/");
    // Empty components are dropped: "/a//b/" becomes the steps "/", "a" and "b".
    while (!rest.empty()) {
        const std::size_t slash = rest.find('/');
        const std::string_view component = rest.substr(0, slash);
        if (!component.empty())
            m_steps.emplace_back(component);
        rest.remove_prefix(slash == std::string_view::npos ? rest.size() : slash + 1);
    }
}

void CwdCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    m_sent = false;
    // With no delay, or if SetTimer returns false, the CWD goes out at once.
    if (m_delay != 0 && SetTimer(this, m_delay))
        return;
    SendCwd();
}

void CwdCommand::OnTimer(std::uint32_t)
{
    KillTimer();
    SendCwd();
}

void CwdCommand::SendCwd()
{
    std::string_view argument;
    if (!m_stepMode) {
        // m_sent is set only after a successful send, so a second call means that the 250 reply
        // has arrived.
        if (m_sent) {
            Finish(CommandState::Done);
            return;
        }
        argument = m_path;
    } else {
        // For "/a" the first two calls send "/" and "a"; the third finds m_nextStep equal to 2 and
        // finishes.
        if (m_nextStep == m_steps.size()) {
            // Nothing at all to walk names no folder.
            if (m_sent)
                Finish(CommandState::Done);
            else
                Failed();
            return;
        }
        argument = m_steps[m_nextStep++];
    }
    if (SendCommandLine(*this, "CWD ", argument) != LineSent::Sent) {
        Failed();
        return;
    }
    m_sent = true;
    GetOwner().SetStatus(SessionStatus::CommandSent, 0);
}

void CwdCommand::Failed()
{
    GetOwner().OnShowFolder(nullptr);
    Finish(CommandState::Failed);
}

void CwdCommand::OnReply(const ReplyLine& reply)
{
    if (reply.code == 0) {
        LogReplyText(*this, reply);
        return;
    }
    if (reply.code == 250) {
        LogReply(reply.text);
        // A reply of several lines moves the walk on once, at its last line.
        if (reply.last)
            SendCwd();
        return;
    }
    LogError(reply.text);
    if (!reply.last)
        return;
    // A refused component fails the walk too: going on would end in another folder.
    if (reply.code == 550 && !m_stepMode) {
        // The conversion rewrites its argument, so it gets a copy and m_path keeps the host's
        // form.
        std::string path = m_path;
        GetOwner().NotifyParserFolderFailed(path);
        GetOwner().OnFolderFailed(path.c_str());
    }
    Failed();
}

}  // namespace zl::engine
