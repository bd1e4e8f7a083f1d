#include "engine/command.h"

#include "engine/comm_socket.h"
#include "engine/commbase.h"
#include "engine/site_settings.h"

#include "platform/event/message_pump.h"
#include "platform/net/winsock_errors.h"

#include <algorithm>

namespace zl::engine {

namespace {

// Incremented before use, so the first command gets 1 and 0 never names a command; TakeLine relies
// on that when it reads 0 as owed to no particular one.
std::uint64_t g_nextSerial = 0;

// Bytes one call of ReadReply takes from the connection before it lets other events run.
constexpr int kReadPerTurn = 64 * 1024;
constexpr int kDefaultTimeout = 120;

// CR and LF may only close a command line as its "\r\n"; NUL never: what a server or a user
// gave cannot start a second command line.
bool isWholeLine(std::string_view line)
{
    // The first CR, LF or NUL must be the CR of the final pair: "PWD\r\n" has it at 3 with size 5
    // and passes, while "A\rB\r\n" has it at 1 with size 5 and fails. The explicit length 3 makes
    // the NUL part of the set.
    const std::size_t bad = line.find_first_of(std::string_view("\r\n\0", 3));
    return bad != std::string_view::npos && bad + 2 == line.size() && line.substr(bad) == "\r\n";
}

// One '*' per character of a UTF-8 text (continuation bytes are not counted); a final CR LF
// stays as it is.
std::string masked(std::string_view text)
{
    std::string_view end;
    if (text.size() >= 2 && text.substr(text.size() - 2) == "\r\n") {
        end = text.substr(text.size() - 2);
        text.remove_suffix(2);
    }
    const auto count = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    });
    return std::string(static_cast<std::size_t>(count), '*') + std::string(end);
}

bool isAbortLine(std::string_view line)
{
    // The character after the verb is checked so that a longer word such as "ABORT" does not
    // count.
    return line.substr(0, 4) == "ABOR" && (line.size() == 4 || line[4] == '\r' || line[4] == ' ');
}

}  // namespace

Command::Command(CommBase& owner, Request request)
    : m_owner(owner), m_request(request), m_serial(++g_nextSerial)
{
}

Command::~Command()
{
    // The timer is shared by the whole program, so it must not be left pointing at a destroyed
    // command.
    if (HoldsTimer(this))
        KillTimer();
}

void Command::ReadReply()
{
    CommSocket* control = m_owner.GetControlSocket();
    if (control == nullptr)
        return;
    ReplyFramer& framer = m_owner.GetFramer();
    int read = 0;
    for (;;) {
        while (std::optional<ReplyLine> line = framer.Next()) {
            const bool wasRunning = IsRunning();
            if (line->cut)
                LogError("Log: a reply line longer than " + std::to_string(ReplyFramer::kMaxLine) +
                         " bytes was cut there\r\n");
            if (line->overrun) {
                LogError("Log: the server's reply runs past " +
                         std::to_string(ReplyFramer::kMaxReplyLines) + " lines or " +
                         std::to_string(ReplyFramer::kMaxReplyBytes / 1024) +
                         " KiB without ending; connection closed\r\n");
                if (IsRunning())
                    Abandon();
                else
                    m_owner.CloseControl();
                return;
            }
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
        if (read >= kReadPerTurn) {
            // An endless line or a flood: the rest is read after the events waiting meanwhile.
            m_owner.ScheduleReplyDrain();
            return;
        }
        const int got = control->Receive(m_owner.GetReceiveBuffer(), m_owner.GetBufferSize());
        if (got > 0) {
            // Reply bytes do not restart the time-out: each reply is due within the time-out
            // of its command, however slowly a server trickles lines that never end it.
            read += got;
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
    const std::uint64_t creditor = m_owner.TakeReply(line);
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

void Command::OnReply(const ReplyLine&)
{
}

SiteSettings* Command::GetSettings()
{
    return m_owner.GetSettings();
}

void Command::Start()
{
    if (m_saveStatus)
        m_savedStatus = m_owner.GetStatus();
}

void Command::OnAccept(CommSocket*, int)
{
}

// The end of the control connection: the session no longer has one, and a command that waits
// on it has failed. Only a connected session reports it as closed by the server.
void Command::OnClose(CommSocket* socket, int error)
{
    if (socket == nullptr || socket != m_owner.GetControlSocket())
        return;
    if (error != 0)
        LogError("Log: connection reset: " + m_owner.DescribeSocketError(error) + "\r\n");
    const bool closedByServer = m_owner.IsConnected() && error == 0;
    m_owner.CloseControl(!closedByServer);
    if (closedByServer)
        m_owner.SetConnected(false, nullptr, true);
    if (IsRunning())
        Finish(CommandState::Failed);
}

void Command::OnConnect(CommSocket*, int)
{
}

void Command::OnReceive(CommSocket* socket, int)
{
    if (socket != nullptr && socket == m_owner.GetControlSocket())
        ReadReply();
}

void Command::OnSend(CommSocket*, int)
{
}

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

void Command::Resume()
{
}

void Command::OnTimer(std::uint32_t)
{
}

bool Command::SendCommand(std::string_view text, bool log, bool setKind)
{
    if (m_owner.GetControlSocket() == nullptr || IsFinished()) {
        m_line.clear();
        m_shownLine.clear();
        return false;
    }
    // Only a complete text given with no line begun goes out at once. For "CWD ", "a\r\n" and then
    // SendCRLF, the line ends in two pairs and isWholeLine refuses it.
    const bool whole = m_line.empty() && text.size() >= 2 && text.substr(text.size() - 2) == "\r\n";
    if (m_line.empty())
        m_lineSetsKind = setKind;
    m_line += text;
    m_shownLine += log ? std::string(text) : masked(text);
    // For a piece, true means only that it was added; nothing has been sent yet.
    return !whole || SendWholeLine();
}

bool Command::SendCRLF()
{
    if (m_line.empty())
        return false;
    m_line += "\r\n";
    m_shownLine += "\r\n";
    return SendWholeLine();
}

bool Command::SendWholeLine()
{
    // The buffers are emptied before any check, so a refused or failed line leaves nothing in
    // front of the next one.
    const std::string line = std::move(m_line);
    const std::string shown = std::move(m_shownLine);
    m_line.clear();
    m_shownLine.clear();
    if (!isWholeLine(line)) {
        LogError("Log: a command line holds a line break or NUL; nothing sent\r\n");
        return false;
    }
    if (!m_owner.SendControl(line))
        return false;
    // The debt is recorded only after the send was accepted; otherwise the ledger would expect a
    // reply to a line that never left.
    if (isAbortLine(line))
        m_owner.GetLedger().OweAbort(m_serial);
    else
        m_owner.GetLedger().Owe(m_serial);
    m_owner.ArmTimeout(GetTimeout());
    if (m_lineSetsKind)
        m_owner.SetLogKind(LogKind::Command);
    m_owner.GetLog().LogText(shown);
    return true;
}

void Command::LogReply(std::string_view line)
{
    m_owner.SetLogKind(LogKind::ReplyCode);
    std::string code(line.substr(0, 3));
    code += ' ';
    m_owner.GetLog().LogText(code);
    m_owner.SetLogKind(LogKind::ReplyText);
    // "250 OK\r\n" is logged as "250 " and "OK\r\n". The size test matters because substr(4)
    // throws on a text shorter than 4.
    m_owner.GetLog().LogText(line.size() > 4 ? line.substr(4) : std::string_view());
}

void Command::LogError(std::string_view line)
{
    m_owner.SetLogKind(LogKind::Error);
    m_owner.GetLog().LogText(line);
}

void Command::LogContinuation(const ReplyLine& line)
{
    if (line.reply >= 400) {
        LogError(line.text);
    } else if (line.code != 0 && line.code == line.reply) {
        LogReply(line.text);
    } else {
        m_owner.SetLogKind(LogKind::ReplyText);
        m_owner.GetLog().LogText(line.text);
    }
}

int Command::GetTimeout()
{
    const SiteSettings* settings = GetSettings();
    if (settings == nullptr || settings->networkTimeout <= 0)
        return kDefaultTimeout;
    return settings->networkTimeout;
}

void Command::OnTimeout()
{
    LogError("Log: no answer from the server in " + std::to_string(GetTimeout()) + " seconds\r\n");
    Abandon();
}

void Command::Abandon()
{
    m_owner.CloseControl();
    Finish(CommandState::Failed);
}

void Command::Finish(CommandState result)
{
    if (IsFinished() || (result != CommandState::Failed && result != CommandState::Done))
        return;
    if (m_callbackDepth > 0) {
        // The state is left alone here, so IsRunning() can still answer true until the last guard
        // ends.
        m_deferredResult = result;
        return;
    }
    if (HoldsTimer(this))
        KillTimer();
    // Set before the calls into the session, so that a nested Finish returns at the first test.
    m_state = result;
    if (m_savedStatus) {
        const SessionStatus saved = *m_savedStatus;
        m_savedStatus.reset();
        // A connection lost meanwhile has set its own status: "connected" is not put back.
        if (saved != SessionStatus::Connected || m_owner.IsConnected())
            m_owner.SetStatus(saved, 0);
    }
    m_owner.CommandDone(*this);
}

bool Command::PumpMessages()
{
    if (m_callbackDepth > 0)
        return false;
    // The guard ends as this function returns, so a stored result may already be applied when the
    // caller gets the answer.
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
    // With two guards alive, the inner one takes the depth from 2 to 1 and applies nothing.
    // m_scope is destroyed after this body, so the finish still runs inside the dispatch scope.
    if (--m_command.m_callbackDepth == 0 && m_command.m_deferredResult) {
        const CommandState result = *m_command.m_deferredResult;
        // Cleared first, so a guard opened during FinishDeferred cannot apply the same result
        // again.
        m_command.m_deferredResult.reset();
        m_command.FinishDeferred(result);
    }
}

}  // namespace zl::engine
