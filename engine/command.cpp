#include "engine/command.h"

#include "engine/comm_socket.h"
#include "engine/commbase.h"

#include "platform/event/message_pump.h"

namespace zl::engine {

namespace {

std::uint64_t g_nextSerial = 0;

// CR and LF may only close a command text as its "\r\n"; NUL never: what a server or a user
// gave cannot start a second command line.
bool isSafeCommandText(std::string_view text)
{
    const std::size_t bad = text.find_first_of(std::string_view("\r\n\0", 3));
    if (bad == std::string_view::npos)
        return true;
    return bad + 2 == text.size() && text.substr(bad) == "\r\n";
}

}  // namespace

Command::Command(CommBase& owner, Request request)
    : m_owner(owner), m_request(request), m_serial(++g_nextSerial)
{
}

Command::~Command()
{
    if (HoldsTimer(this))
        KillTimer();
}

void Command::ReadReply()
{
    CommSocket* control = m_owner.GetControlSocket();
    if (control == nullptr)
        return;
    ReplyFramer& framer = m_owner.GetFramer();
    for (;;) {
        while (std::optional<ReplyLine> line = framer.Next()) {
            const bool wasRunning = IsRunning();
            TakeLine(*line);
            if (m_owner.GetControlSocket() != control)
                return;
            if (wasRunning && !IsRunning()) {
                // What follows the reply that ended this command waits for the next reader.
                if (framer.HasLine())
                    m_owner.ScheduleReplyDrain();
                return;
            }
        }
        const int got = control->Receive(m_owner.GetReceiveBuffer(), m_owner.GetBufferSize());
        if (got > 0) {
            framer.Append(m_owner.GetReceiveBuffer(), static_cast<std::size_t>(got));
        } else if (got == 0) {
            framer.EndOfStream();
            if (!framer.HasLine())
                return;
        } else {
            return;
        }
    }
}

void Command::TakeLine(const ReplyLine& line)
{
    ReplyLedger& ledger = m_owner.GetLedger();
    const std::uint64_t creditor = ledger.Creditor();
    // Settle first, so that a command line sent from OnReply is owed after this one.
    if (line.IsFinal())
        ledger.Settle();
    const bool owedHere = creditor == 0 || creditor == m_serial;
    if (IsRunning() && owedHere)
        OnReply(line);
    else
        ConsumeStray(line);
}

void Command::ConsumeStray(const ReplyLine& line)
{
    if (line.code != 0) {
        LogReply(line.text);
    } else {
        m_owner.SetLogKind(LogKind::ReplyText);
        m_owner.GetLog().LogText(line.text);
    }
}

void Command::OnReply(const ReplyLine&) {}

SiteSettings* Command::GetSettings()
{
    return m_owner.GetSettings();
}

void Command::Start()
{
    if (m_saveStatus)
        m_savedStatus = m_owner.GetStatus();
}

void Command::OnAccept(CommSocket*, int) {}

void Command::OnClose(CommSocket* socket, int error)
{
    if (socket != nullptr && socket == m_owner.GetControlSocket() && error == 0)
        m_owner.SetConnected(false, nullptr, true);
}

void Command::OnConnect(CommSocket*, int) {}

void Command::OnReceive(CommSocket* socket, int)
{
    if (socket != nullptr && socket == m_owner.GetControlSocket())
        ReadReply();
}

void Command::OnSend(CommSocket*, int) {}

bool Command::Cancel()
{
    if (IsRunning())
        Finish(CommandState::Failed);
    else if (HoldsTimer(this))
        KillTimer();
    return true;
}

bool Command::IsHolding()
{
    return false;
}

void Command::Resume() {}

void Command::OnTimer(std::uint32_t) {}

bool Command::SendCommand(std::string_view text, bool log, bool setKind)
{
    CommSocket* control = m_owner.GetControlSocket();
    if (control == nullptr || IsFinished() || !isSafeCommandText(text))
        return false;
    std::size_t sent = 0;
    while (sent < text.size()) {
        const int piece = control->Send(text.data() + sent, static_cast<int>(text.size() - sent));
        if (piece <= 0)
            return false;
        sent += static_cast<std::size_t>(piece);
    }
    if (!text.empty() && text.back() == '\n')
        m_owner.GetLedger().Owe(m_serial);
    if (log) {
        if (setKind)
            m_owner.SetLogKind(LogKind::Command);
        m_owner.GetLog().LogText(text);
    }
    return true;
}

bool Command::SendCRLF()
{
    return SendCommand("\r\n", true, false);
}

void Command::LogReply(std::string_view line)
{
    m_owner.SetLogKind(LogKind::ReplyCode);
    std::string code(line.substr(0, 3));
    code += ' ';
    m_owner.GetLog().LogText(code);
    m_owner.SetLogKind(LogKind::ReplyText);
    m_owner.GetLog().LogText(line.size() > 4 ? line.substr(4) : std::string_view());
}

void Command::LogError(std::string_view line)
{
    m_owner.SetLogKind(LogKind::Error);
    m_owner.GetLog().LogText(line);
}

void Command::Finish(CommandState result)
{
    if (IsFinished() || (result != CommandState::Failed && result != CommandState::Done))
        return;
    if (m_callbackDepth > 0) {
        m_deferredResult = result;
        return;
    }
    if (HoldsTimer(this))
        KillTimer();
    m_state = result;
    if (m_savedStatus) {
        const SessionStatus saved = *m_savedStatus;
        m_savedStatus.reset();
        m_owner.SetStatus(saved, 0);
    }
    m_owner.CommandDone(*this);
}

bool Command::PumpMessages()
{
    if (m_callbackDepth > 0)
        return false;
    const CallbackGuard guard(*this);
    return zl::PumpMessages() == zl::PumpResult::QuitRequested;
}

Command::CallbackGuard::CallbackGuard(Command& command)
    : m_command(command), m_scope(command.m_owner)
{
    ++m_command.m_callbackDepth;
}

Command::CallbackGuard::~CallbackGuard()
{
    if (--m_command.m_callbackDepth == 0 && m_command.m_deferredResult) {
        const CommandState result = *m_command.m_deferredResult;
        m_command.m_deferredResult.reset();
        m_command.FinishDeferred(result);
    }
}

}  // namespace zl::engine
