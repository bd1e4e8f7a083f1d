/*
 * Moves bytes and events between the session's sockets, its commands and the window. A socket
 * event passes through Route, which hands it to one command inside a DispatchScope; the command's
 * lines go back out through SendControl, and what it reports reaches the window through CallSink.
 * The framer, the ledger and the unsent bytes belong to one control connection and are emptied
 * together in CloseControl. One single-shot timer watches for a silent server. Handlers can close
 * connections or finish commands, so socket pointers are compared again after a handler has run.
 */
#include "engine/commbase.h"

#include "engine/comm_notify.h"
#include "engine/comm_socket.h"
#include "engine/idle_command.h"
#include "engine/log_texts.h"
#include "engine/site_settings.h"

#include "platform/net/winsock_errors.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QObject>
#include <QTimer>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <algorithm>
#include <limits>

namespace zl::engine {

CommBase::CommBase()
    : m_buffer(kBufferSize + 5),
      m_context(std::make_unique<QObject>()),
      m_timeout(std::make_unique<QTimer>())
{
    // The queue starts with an idle command because GetHead reads the front without a check, and
    // events that come before the first real command need a target.
    m_queue.push_back(std::make_unique<IdleCommand>(*this));
    m_timeout->setSingleShot(true);
    // A coarse timer may fire a twentieth early: a server is given its whole time-out.
    m_timeout->setTimerType(Qt::PreciseTimer);
    // m_context is the receiver, so deleting it cuts this connection and drops a reply drain that
    // is still posted.
    QObject::connect(m_timeout.get(), &QTimer::timeout, m_context.get(), [this] { TimedOut(); });
}

// The order matters: the timer and the context go first, so that no time-out or posted drain can
// reach a session half taken down. The commands go last but still explicitly, while the members
// they reach through their owner reference exist.
CommBase::~CommBase()
{
    m_timeout.reset();
    m_context.reset();
    m_control.reset();
    m_listen.reset();
    m_data.reset();
    m_queue.clear();
    m_retired.clear();
}

void CommBase::Dispose(std::unique_ptr<CommBase> session)
{
    // Returning here deletes the session, because the parameter owns it.
    if (!session || !session->IsDispatching())
        return;
    // The sinks are unplugged before the cancel, so nothing that the cancelled command reports
    // reaches a window that has let go of the session.
    session->SetNotify(nullptr);
    session->SetLog(nullptr);
    session->m_disposing = true;
    session->CancelCurrent();
    // From here the posted call owns the session. A nested event loop may deliver that call while
    // the outer handler is still on the stack; Dispose then finds the session dispatching and
    // posts itself once more.
    CommBase* later = session.release();
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [later] { Dispose(std::unique_ptr<CommBase>(later)); },
        Qt::QueuedConnection);
}

DispatchScope::DispatchScope(CommBase& session) : m_session(session)
{
    ++m_session.m_dispatchDepth;
}

DispatchScope::~DispatchScope()
{
    if (--m_session.m_dispatchDepth == 0) {
        // Only the outermost scope frees retired commands, since an inner one may end while a
        // handler of such a command is still running. The swap empties the member first, so the
        // list is not being changed while the destructors run.
        std::vector<std::unique_ptr<Command>> retired;
        retired.swap(m_session.m_retired);
    }
}

// Runs `call` on the notify sink, or does nothing without one. Callers therefore keep the
// session's own fields up to date outside the call.
template <typename Call>
void CommBase::CallSink(Call call)
{
    if (m_notify == nullptr)
        return;
    // The window may pump messages or run a modal loop inside the call: the running command
    // is guarded meanwhile, as while it pumps itself.
    std::optional<Command::CallbackGuard> guard;
    if (Command* current = GetCurrent(); current != nullptr && current->IsRunning())
        guard.emplace(*current);
    // A Finish made inside this call is only stored; it is applied when `guard` ends on return, so
    // the command may be finished once CallSink is back.
    call(*m_notify);
}

void CommBase::GroupLeft(int groupId, bool failed)
{
    CallSink([=](CommNotify& notify) { notify.OnGroupLeft(groupId, failed); });
}

SiteSettings* CommBase::GetSettings()
{
    return m_notify != nullptr ? m_notify->GetSettings() : nullptr;
}

// No value means that the folder is unknown; the result tells whether it is known now.
bool CommBase::SetCurrentFolder(std::optional<std::string> folder)
{
    m_currentFolder = std::move(folder);
    return m_currentFolder.has_value();
}

const std::string* CommBase::GetCurrentFolder() const
{
    return m_currentFolder ? &*m_currentFolder : nullptr;
}

void CommBase::OnShowFolder(const std::string* path)
{
    const std::string* folder = path != nullptr ? path : GetCurrentFolder();
    CallSink([folder](CommNotify& notify) { notify.OnShowFolder(folder); });
}

void CommBase::OnFolderFailed(const char* path)
{
    CallSink([path](CommNotify& notify) { notify.OnFolderFailed(path); });
}

void CommBase::SetConnected(bool connected, const std::string* host, bool closedByPeer)
{
    // Set before the sink is called, so that a window asking IsConnected from its handler gets the
    // new state.
    m_connected = connected;
    CallSink([&](CommNotify& notify) {
        if (closedByPeer)
            notify.OnConnectionClosed(host);
        else
            notify.OnConnectState(connected, host);
    });
}

void CommBase::OnTransferState(bool begin, int index, const char* localName, const char* remoteName,
                               std::int64_t size, Request request)
{
    if (begin) {
        m_transferSize = size;
        m_bytesSoFar = 0;
    } else {
        // Only the size is reset at the end; m_bytesSoFar keeps the last progress, which GetBytes
        // still returns until the next transfer begins.
        m_transferSize = -1;
    }
    CallSink([&](CommNotify& notify) {
        notify.OnTransferState(begin, index, localName, remoteName, size, request);
    });
}

bool CommBase::OnProgress(std::int64_t total, std::int64_t done, Request request,
                          const char* localName, const char* remoteName)
{
    m_bytesSoFar = done;
    // True asks the transfer to stop. Without a sink it stays false and the transfer goes on.
    bool abort = false;
    CallSink([&](CommNotify& notify) {
        abort = notify.OnProgress(total, done, request, localName, remoteName);
    });
    return abort;
}

void CommBase::OnListingData(const char* buffer, int length, std::uint32_t flags, Request request)
{
    CallSink([&](CommNotify& notify) { notify.OnListingData(buffer, length, flags, request); });
}

void CommBase::SetSystemType(HostType type)
{
    m_hostTypeKnown = true;
    CallSink([type](CommNotify& notify) { notify.SetSystemType(type); });
}

void CommBase::SetSystemName(const char* word)
{
    m_hostTypeKnown = true;
    CallSink([word](CommNotify& notify) { notify.SetSystemName(word); });
}

void CommBase::SetStatus(SessionStatus state, int value)
{
    CallSink([=](CommNotify& notify) { notify.SetStatus(state, value); });
}

std::optional<SessionStatus> CommBase::GetStatus()
{
    if (m_notify == nullptr)
        return std::nullopt;
    return m_notify->GetStatusState();
}

// Hands a socket event to the current command, or to the head when there is none. The scope holds
// back the freeing of retired commands until the handler has returned.
template <typename Handler>
void CommBase::Route(CommSocket* socket, int error, Handler handler)
{
    const DispatchScope scope(*this);
    // A transfer that moves data is not waiting in vain for its final reply; once it is
    // aborted, only the answer to the abort counts, so a server that goes on sending and
    // never answers still runs into the time-out.
    if (socket != nullptr && (socket == m_data.get() || socket == m_listen.get()) &&
        !m_ledger.AbortOwed())
        NoteActivity();
    Command* target = GetCurrent();
    if (target == nullptr)
        target = &GetHead();
    handler(*target, socket, error);
}

// A finished command only logs what still comes for it: its own handlers are not called,
// the root's (read and log replies, report a close by the server) are.
void CommBase::OnSocketAccept(CommSocket* socket, int error)
{
    Route(socket, error, [](Command& command, CommSocket* s, int e) {
        // The qualified name switches off virtual dispatch, so this reaches the root's handler and
        // not the subclass's.
        command.IsFinished() ? command.Command::OnAccept(s, e) : command.OnAccept(s, e);
    });
}

void CommBase::OnSocketClose(CommSocket* socket, int error)
{
    // The end of the stream can come as this notice with the last bytes already read: a last
    // line without its line end is still read before the close is reported.
    if (socket != nullptr && socket == m_control.get()) {
        m_framer.EndOfStream();
        if (m_framer.HasLine()) {
            OnSocketReceive(socket, 0);
            // Handling that last line may have closed or replaced the control connection; the
            // close then concerns a socket the session no longer holds and is not reported.
            if (socket != m_control.get())
                return;
        }
    }
    Route(socket, error, [](Command& command, CommSocket* s, int e) {
        command.IsFinished() ? command.Command::OnClose(s, e) : command.OnClose(s, e);
    });
}

void CommBase::OnSocketConnect(CommSocket* socket, int error)
{
    Route(socket, error, [](Command& command, CommSocket* s, int e) {
        command.IsFinished() ? command.Command::OnConnect(s, e) : command.OnConnect(s, e);
    });
}

void CommBase::OnSocketReceive(CommSocket* socket, int error)
{
    Route(socket, error, [](Command& command, CommSocket* s, int e) {
        command.IsFinished() ? command.Command::OnReceive(s, e) : command.OnReceive(s, e);
    });
}

void CommBase::OnSocketSend(CommSocket* socket, int error)
{
    // Waiting bytes go out before the command hears that it may send. A failed flush reports a
    // close, which can drop the socket, and then no send event follows.
    if (socket != nullptr && socket == m_control.get() && error == 0) {
        FlushControl();
        if (socket != m_control.get())
            return;
    }
    Route(socket, error, [](Command& command, CommSocket* s, int e) {
        command.IsFinished() ? command.Command::OnSend(s, e) : command.OnSend(s, e);
    });
}

void CommBase::DeliverTimer(Command& command, std::uint32_t time)
{
    const DispatchScope scope(*this);
    // A command still waiting to start gets its timer too; a finished one does not.
    if (command.IsRunning() || command.GetState() == CommandState::New)
        command.OnTimer(time);
}

// Posts one more read of the control connection, so that other events run in between. Further
// requests are absorbed while one is pending.
void CommBase::ScheduleReplyDrain()
{
    if (m_drainPosted)
        return;
    m_drainPosted = true;
    QMetaObject::invokeMethod(
        m_context.get(),
        [this] {
            // Cleared before the read, so that the read itself can schedule the next one. The
            // connection may have gone since the call was posted, hence the test below.
            m_drainPosted = false;
            if (m_control)
                OnSocketReceive(m_control.get(), 0);
        },
        Qt::QueuedConnection);
}

bool CommBase::OpenControl(Command& opener, const std::string& host, unsigned port)
{
    // Comes first because it empties the ledger and stops the timer: the greeting owed and the
    // time-out armed below would be lost if it ran later. When Create fails, the old connection is
    // therefore already gone.
    CloseControl();
    auto control = std::make_unique<CommSocket>(*this);
    if (!control->Create(0, zl::kStreamSocket,
                         zl::FD_READ | zl::FD_WRITE | zl::FD_CONNECT | zl::FD_CLOSE)) {
        m_log->LogFormat(kLogSocketFailed, static_cast<unsigned>(zl::CAsyncSocket::GetLastError()));
        return false;
    }
    // Each command line goes out in one send and waits for its reply: held back for a
    // delayed acknowledgement, every line would cost tens of milliseconds.
    const int on = 1;
    (void)control->SetSockOpt(TCP_NODELAY, &on, sizeof on, IPPROTO_TCP);
    m_control = std::move(control);
    m_ledger.Owe(opener.GetSerial());
    // Armed before Connect, so the time-out covers reaching the host as well as waiting for the
    // greeting.
    ArmTimeout(opener.GetTimeout());
    m_control->Connect(host, port);
    return true;
}

// Drops the connection with everything tied to it: half-read lines, owed replies, unsent bytes and
// the time-out, held or running. Anything kept would be taken for part of the next connection.
// `report` silences only the connect state; the status is set to disconnected either way.
void CommBase::CloseControl(bool report)
{
    m_control.reset();
    m_framer.Reset();
    m_ledger.Reset();
    m_outgoing.clear();
    m_timeout->stop();
    m_timeoutHeld = false;
    if (m_connected) {
        // Cleared before the sinks are called, so a nested CloseControl does not report the same
        // end twice.
        m_connected = false;
        if (report)
            SetConnected(false, nullptr, false);
        SetStatus(SessionStatus::Disconnected, 1);
    }
}

bool CommBase::SendControl(std::string_view line)
{
    if (!m_control)
        return false;
    // While earlier bytes wait, a new line queues behind them; sent directly, it would land in the
    // middle of the unfinished one.
    if (!m_outgoing.empty()) {
        m_outgoing += line;
        return true;
    }
    // A send may take only part of the line. If 5 bytes of 12 are taken and the next send would
    // block, the other 7 are kept for FlushControl, and the result is true because the line is
    // accepted.
    while (!line.empty()) {
        const int sent = m_control->Send(line.data(), static_cast<int>(line.size()));
        if (sent > 0) {
            line.remove_prefix(static_cast<std::size_t>(sent));
            continue;
        }
        const int error = zl::CAsyncSocket::GetLastError();
        if (error == zl::WSAEWOULDBLOCK) {
            m_outgoing.assign(line);
            return true;
        }
        SetLogKind(LogKind::Error);
        m_log->LogText("Log: send() failed: " + DescribeSocketError(error) + "\r\n");
        return false;
    }
    return true;
}

std::string CommBase::DescribeSocketError(int error)
{
    std::string text = zl::WinsockErrorText(error);
    if (const SiteSettings* settings = GetSettings();
        settings != nullptr && !settings->hostName.empty())
        text += " (" + settings->hostName + ":" + std::to_string(settings->port) + ")";
    return text + ", error " + std::to_string(error);
}

// The rest of what would have blocked; a send error ends the connection as a reset would.
void CommBase::FlushControl()
{
    // The caller has made sure that the control connection exists.
    while (!m_outgoing.empty()) {
        const int sent = m_control->Send(m_outgoing.data(), static_cast<int>(m_outgoing.size()));
        if (sent > 0) {
            m_outgoing.erase(0, static_cast<std::size_t>(sent));
            continue;
        }
        const int error = zl::CAsyncSocket::GetLastError();
        if (error == zl::WSAEWOULDBLOCK)
            return;
        m_outgoing.clear();
        SetLogKind(LogKind::Error);
        m_log->LogText("Log: send() failed: " + DescribeSocketError(error) + "\r\n");
        // The close handler may delete the socket, so nothing after this touches m_control.
        OnSocketClose(m_control.get(), error);
        return;
    }
}

// Starts the wait afresh. With 3,000,000 seconds the interval is capped at 2,147,483,647 ms, a
// little under 25 days. During a pause only the interval is set, and the end of the pause starts
// the timer with it.
void CommBase::ArmTimeout(int seconds)
{
    // The timer counts milliseconds in an int: a longer time-out is the longest it counts.
    const std::chrono::milliseconds longest(std::numeric_limits<int>::max());
    m_timeout->setInterval(
        std::min<std::chrono::milliseconds>(std::chrono::seconds(seconds), longest));
    if (m_timeoutPauses > 0)
        m_timeoutHeld = true;
    else
        m_timeout->start();
}

void CommBase::NoteActivity()
{
    // Restarts a running timer only: activity must not start a time-out that nothing is owed for,
    // nor one that a pause holds.
    if (m_timeout->isActive())
        m_timeout->start();
}

// Pauses nest: with two alive, only the first stops the timer and only the end of the last starts
// it again. If the connection closes in between, m_timeoutHeld is cleared and nothing restarts.
CommBase::TimeoutPause::TimeoutPause(CommBase& session) : m_session(session)
{
    if (m_session.m_timeoutPauses++ == 0 && m_session.m_timeout->isActive()) {
        m_session.m_timeout->stop();
        m_session.m_timeoutHeld = true;
    }
}

CommBase::TimeoutPause::~TimeoutPause()
{
    if (--m_session.m_timeoutPauses == 0 && m_session.m_timeoutHeld) {
        m_session.m_timeoutHeld = false;
        m_session.m_timeout->start();
    }
}

std::uint64_t CommBase::TakeReply(const ReplyLine& line)
{
    // The ledger is settled first, because the check after it looks at what is still outstanding.
    const std::uint64_t creditor = m_ledger.Take(line);
    StopTimeoutWhenNothingOwed();
    return creditor;
}

// A running command decides for itself how to fail. Without one, replies may still be owed to a
// command that was cancelled, so the session closes the connection on its own.
void CommBase::TimedOut()
{
    const DispatchScope scope(*this);
    Command* current = GetCurrent();
    if (current != nullptr && current->IsRunning()) {
        current->OnTimeout();
        return;
    }
    SetLogKind(LogKind::Error);
    m_log->LogText("Log: no answer from the server; connection closed\r\n");
    CloseControl();
}

void CommBase::StopTimeoutWhenNothingOwed()
{
    // A data connection still open after its final reply owes its end.
    if (m_ledger.Outstanding() == 0 && m_data == nullptr && m_listen == nullptr) {
        m_timeout->stop();
        // Without this, the end of a pause would start a time-out for a server that owes nothing.
        m_timeoutHeld = false;
    }
}

// Null closes the listening socket; if it was the last thing awaited, the time-out ends with it.
// Setting a socket does not arm the timer.
void CommBase::SetListenSocket(std::unique_ptr<CommSocket> socket)
{
    m_listen = std::move(socket);
    StopTimeoutWhenNothingOwed();
}

void CommBase::SetDataSocket(std::unique_ptr<CommSocket> socket)
{
    m_data = std::move(socket);
    StopTimeoutWhenNothingOwed();
}

char* CommBase::GetDataBuffer()
{
    // The block is left uninitialised, so only bytes that a read has filled may be used. It is
    // kept until the session ends.
    if (!m_dataBuffer)
        m_dataBuffer = std::make_unique_for_overwrite<char[]>(kDataBufferSize);
    return m_dataBuffer.get();
}

}  // namespace zl::engine
