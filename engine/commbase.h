#pragma once

// CommBase: one FTP session. It owns the control, listen and data connections, the receive
// buffer and a queue of command groups, runs one command at a time in queue order and
// reports through the CommNotify and CommLog sinks that its owner plugs in (it owns neither).
// Everything runs on the user-interface thread.
//
// The queue: the head (the last command that finished, or an IdleCommand at first), then the
// current command (the first not finished), then the waiting ones. A group is a run of
// commands with one group id; at most 256 groups are queued, the running one included.

#include "engine/comm_log.h"
#include "engine/command.h"
#include "engine/host_type.h"
#include "engine/item_list.h"
#include "engine/log_kind.h"
#include "engine/reply_framer.h"
#include "engine/reply_ledger.h"
#include "engine/request.h"
#include "engine/session_status.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QObject;
class QTimer;

namespace zl::engine {

class CommNotify;
class CommSocket;
class RemotePathConversion;
class SiteSettings;

class CommBase {
public:
    static constexpr int kMaxGroups = 256;
    static constexpr int kGroupIdCycle = 257;
    static constexpr int kBufferSize = 1000;
    // Data connections read and write in large blocks: a system call per 1000 bytes would
    // cap a transfer far below what the connection carries.
    static constexpr int kDataBufferSize = 256 * 1024;

    CommBase();
    virtual ~CommBase();
    CommBase(const CommBase&) = delete;
    CommBase& operator=(const CommBase&) = delete;

    // Deletes a session now, or, while one of its handlers runs, once they have returned;
    // its sinks are unplugged at once.
    // The running command is cancelled and nothing more starts.
    static void Dispose(std::unique_ptr<CommBase> session);
    [[nodiscard]] bool IsDispatching() const { return m_dispatchDepth > 0; }
    [[nodiscard]] bool IsDisposing() const { return m_disposing; }

    void SetNotify(CommNotify* notify) { m_notify = notify; }
    [[nodiscard]] CommNotify* GetNotify() const { return m_notify; }
    // Null plugs the session's own log back, which logs nothing.
    void SetLog(CommLog* log) { m_log = log != nullptr ? log : &m_defaultLog; }
    [[nodiscard]] CommLog& GetLog() const { return *m_log; }
    void SetLogKind(LogKind kind) { m_log->SetKind(kind); }

    // The host's remote-path forms, set by the owner (not owned); without one, paths pass
    // unchanged. The folder commands convert through the three calls below.
    void SetPathConversion(const zl::engine::RemotePathConversion* conversion)
    {
        m_pathConversion = conversion;
    }
    void NotifyParserFolderStart(std::string& path) const;
    void NotifyParserFolderFailed(std::string& path) const;
    void NotifyParserCurrentPath(std::string& path) const;

    // What the commands report, passed on to the notify sink when there is one.
    [[nodiscard]] virtual SiteSettings* GetSettings();
    virtual bool SetCurrentFolder(std::optional<std::string> folder);
    [[nodiscard]] const std::string* GetCurrentFolder() const;
    // Null shows the current folder.
    virtual void OnShowFolder(const std::string* path);
    virtual void OnFolderFailed(const char* path);
    virtual void SetConnected(bool connected, const std::string* host, bool closedByPeer);
    virtual void OnTransferState(bool begin, int index, const char* localName,
                                 const char* remoteName, std::int64_t size, Request request);
    [[nodiscard]] virtual bool OnProgress(std::int64_t total, std::int64_t done, Request request,
                                          const char* localName, const char* remoteName);
    [[nodiscard]] virtual std::int64_t GetBytes() const { return m_bytesSoFar; }
    virtual void OnListingData(const char* buffer, int length, std::uint32_t flags,
                               Request request);
    virtual void SetSystemType(HostType type);
    virtual void SetSystemName(const char* word);
    virtual void SetStatus(SessionStatus state, int value);
    // None without a notify sink.
    [[nodiscard]] virtual std::optional<SessionStatus> GetStatus();

    // The session operations: each queues the commands of one request as a group and starts
    // the queue. The answer tells whether the group was queued (it then leaves the queue
    // later through CommNotify::OnGroupLeft with this id) and whether it started at once.
    struct Queued {
        bool queued = false;
        bool started = false;
        int groupId = -1;
        explicit operator bool() const { return queued; }
    };
    // Null when the path is not given.
    using OptionalPath = const std::string*;
    Queued Connect(bool sendSyst, bool sendPwd, bool stepMode, Request request);
    Queued List(OptionalPath path, std::uint32_t delayMs, Request request);
    // Not queued when the path is null or the current folder.
    Queued ChangeDir(OptionalPath path, std::uint32_t delayMs);
    // localNames none: the remote names serve. promptForName -1: the settings decide.
    Queued Retrieve(ItemList remoteNames, std::optional<ItemList> localNames, Request request,
                    int promptForName);
    // As above, in `folder` (changed into first when it is not the current one).
    Queued Retrieve(ItemList remoteNames, std::optional<ItemList> localNames, OptionalPath folder,
                    Request request, int promptForName);
    // Also queues a PWD that shows the folder, as a group of its own.
    Queued Send(ItemList localPaths, OptionalPath folder, bool refresh, Request request);
    // Makes each local folder on the server and stores the plain files directly in it.
    Queued SendTree(const ItemList& localFolders, OptionalPath folder, bool refresh, char separator,
                    Request request);
    Queued MakeDir(const std::string& name, bool refresh, Request request);
    Queued MakeDirs(const ItemList& names, OptionalPath folder, bool refresh, Request request);
    // The folder `path` as typed, relative to `folder` (or absolute), with every folder along
    // it that is missing.
    Queued MakeDirPath(const std::string& path, OptionalPath folder, bool refresh, Request request);
    Queued Site(const std::string& text, bool hold, Request request);
    // One "SITE " line per text, in order, as one group, after a CWD to `folder` when it is
    // not the current one. Each is judged by its reply (done after 2xx, failed otherwise) and
    // reported with its own request; a refused one does not stop the others.
    struct SiteText {
        std::string text;
        Request request = kNoRequest;
    };
    Queued SiteEach(std::vector<SiteText> texts, OptionalPath folder);
    Queued DeleteFiles(ItemList items, OptionalPath folder, bool refresh, Request request);
    Queued RemoveDirs(ItemList items, OptionalPath folder, bool refresh, Request request);
    Queued CdUp();
    Queued Quit(bool dropQueued);
    // Each path's last component (after its last '/' or '\'; trailing ones ignored), none
    // when a path has none.
    [[nodiscard]] static std::optional<ItemList> MakeRemoteNames(const ItemList& paths);

    // Socket events, routed to the current command, or to the head while nothing runs.
    virtual void OnSocketAccept(CommSocket* socket, int error);
    virtual void OnSocketClose(CommSocket* socket, int error);
    virtual void OnSocketConnect(CommSocket* socket, int error);
    virtual void OnSocketReceive(CommSocket* socket, int error);
    virtual void OnSocketSend(CommSocket* socket, int error);

    // The queue. AddGroup refuses a group when 256 are queued, when it is empty, or when a
    // command is null or failed in its constructor; the commands are then freed.
    [[nodiscard]] bool AddGroup(GroupTag tag, std::vector<std::unique_ptr<Command>> commands);
    bool RemoveGroup(int groupId);
    void RemoveGroupsByTag(GroupTag tag);
    bool RemoveLastGroup();
    // True when the queue is idle.
    bool CancelCurrent();
    bool StartNext();
    [[nodiscard]] Command* GetCurrent() const;
    // A retrieve or a send runs or waits in the queue.
    [[nodiscard]] bool HasTransfers() const;
    [[nodiscard]] Command& GetHead() const { return *m_queue.front(); }
    [[nodiscard]] int GetGroupCount() const { return m_groupCount; }
    [[nodiscard]] int GetNextGroupId() const { return m_nextGroupId; }

    [[nodiscard]] bool IsHalted() const { return m_halted; }
    void SetHalted(bool halted) { m_halted = halted; }
    [[nodiscard]] bool IsConnected() const { return m_connected; }
    [[nodiscard]] bool IsHostTypeKnown() const { return m_hostTypeKnown; }
    void SetHostTypeKnown(bool known) { m_hostTypeKnown = known; }
    [[nodiscard]] bool IsFileTransferRunning() const { return m_fileTransferRunning; }
    void SetFileTransferRunning(bool running) { m_fileTransferRunning = running; }
    [[nodiscard]] std::int64_t GetTransferSize() const { return m_transferSize; }

    // Connections. Opening the control connection replaces the old one; the opener is owed
    // the greeting. False (message 1001 logged) when the socket cannot be made; a failure
    // to reach the host comes later as a connect event.
    [[nodiscard]] bool OpenControl(Command& opener, const std::string& host, unsigned port);
    // Ends the control connection and everything owed on it; a connected session becomes
    // disconnected (reported as such when `report`).
    void CloseControl(bool report = true);
    // Hands a whole command line to the control connection. What would block waits and goes
    // out, in order, on the write notification. False after a send error, which is logged
    // with its code.
    [[nodiscard]] bool SendControl(std::string_view line);
    // A socket error of the control connection for the log: what it means, the server's
    // address and the code ("Connection refused (127.0.0.1:2121), error 10061").
    [[nodiscard]] std::string DescribeSocketError(int error);
    // The server is owed a reply or a connection: it has `seconds` for each step.
    void ArmTimeout(int seconds);
    // Something came from the server, or moved on a data connection: the time-out starts again.
    void NoteActivity();
    // While one lives, a prompt or notice waits for the user: the time-out does not run, and
    // when the last one ends it starts again whole if anything is still owed.
    class TimeoutPause {
    public:
        explicit TimeoutPause(CommBase& session);
        ~TimeoutPause();
        TimeoutPause(const TimeoutPause&) = delete;
        TimeoutPause& operator=(const TimeoutPause&) = delete;

    private:
        CommBase& m_session;
    };
    [[nodiscard]] CommSocket* GetControlSocket() const { return m_control.get(); }
    [[nodiscard]] CommSocket* GetListenSocket() const { return m_listen.get(); }
    [[nodiscard]] CommSocket* GetDataSocket() const { return m_data.get(); }
    void SetListenSocket(std::unique_ptr<CommSocket> socket);
    void SetDataSocket(std::unique_ptr<CommSocket> socket);

    // The receive buffer, shared by the reply reader and the data commands.
    [[nodiscard]] char* GetReceiveBuffer() { return m_buffer.data(); }
    [[nodiscard]] int GetBufferSize() const { return kBufferSize; }
    // The data connections' own buffer, apart from the replies' (made on first use).
    [[nodiscard]] char* GetDataBuffer();
    [[nodiscard]] int GetDataBufferSize() const { return kDataBufferSize; }
    [[nodiscard]] ReplyFramer& GetFramer() { return m_framer; }
    [[nodiscard]] ReplyLedger& GetLedger() { return m_ledger; }
    // The command `line` is owed to (0 for none); the time-out ends when nothing more is owed
    // (no reply, and no data connection or listening socket).
    [[nodiscard]] std::uint64_t TakeReply(const ReplyLine& line);

private:
    friend class Command;
    friend class DispatchScope;

    template <typename Handler>
    void Route(CommSocket* socket, int error, Handler handler);
    void StopTimeoutWhenNothingOwed();
    template <typename Call>
    void CallSink(Call call);

    void CommandDone(Command& command);
    void PopCurrent();
    void Retire(std::unique_ptr<Command> command);
    void RemoveWaiting(std::size_t first);
    void GroupLeft(int groupId, bool failed);
    // Queues `commands` as one group and starts the queue.
    Queued Queue(GroupTag tag, std::vector<std::unique_ptr<Command>> commands);
    // A folder given and not the current one.
    [[nodiscard]] bool DiffersFromCurrent(OptionalPath folder) const;
    // The change into `folder` that a group makes first, when it is not the current one; its
    // PWD tells the session where it stands then, so that a later listing is taken for the
    // folder it belongs to.
    void AddChangeDir(std::vector<std::unique_ptr<Command>>& commands, OptionalPath folder);
    // What follows a change of the remote contents when refresh asks for it: the folder
    // (shown when a request was given) and its listing.
    void AddRefresh(std::vector<std::unique_ptr<Command>>& commands, Request request);
    void ScheduleReplyDrain();
    void DeliverTimer(Command& command, std::uint32_t time);
    void FlushControl();
    void TimedOut();

    int m_nextGroupId = 0;
    int m_groupCount = 0;
    bool m_halted = false;
    std::optional<std::string> m_currentFolder;
    std::int64_t m_bytesSoFar = 0;
    std::int64_t m_transferSize = -1;
    bool m_connected = false;
    bool m_hostTypeKnown = false;
    bool m_fileTransferRunning = false;
    std::unique_ptr<CommSocket> m_control;
    std::unique_ptr<CommSocket> m_listen;
    std::unique_ptr<CommSocket> m_data;
    std::vector<char> m_buffer;
    std::unique_ptr<char[]> m_dataBuffer;
    ReplyFramer m_framer;
    ReplyLedger m_ledger;
    CommLog m_defaultLog;
    CommLog* m_log = &m_defaultLog;
    CommNotify* m_notify = nullptr;
    const zl::engine::RemotePathConversion* m_pathConversion = nullptr;
    std::deque<std::unique_ptr<Command>> m_queue;
    std::vector<std::unique_ptr<Command>> m_retired;
    int m_dispatchDepth = 0;
    bool m_drainPosted = false;
    std::unique_ptr<QObject> m_context;
    // Bytes of whole lines that the control connection would not take yet.
    std::string m_outgoing;
    std::unique_ptr<QTimer> m_timeout;
    int m_timeoutPauses = 0;
    // The time-out would be running but for a pause.
    bool m_timeoutHeld = false;
    bool m_disposing = false;
};

}  // namespace zl::engine
