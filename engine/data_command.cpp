#include "engine/data_command.h"

#include "engine/comm_socket.h"
#include "engine/commbase.h"
#include "engine/local_file.h"
#include "engine/log_texts.h"
#include "engine/site_settings.h"

#include "platform/net/winsock_errors.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <charconv>
#include <cstdio>

namespace zl::engine {

namespace {

// How often progress reaches the window while bytes move: a few dozen times a second.
constexpr auto kProgressInterval = std::chrono::milliseconds(40);
// How long one read notification may keep reading before the event loop runs again.
constexpr auto kReadSlice = std::chrono::milliseconds(20);

constexpr long kListenEvents = zl::FD_READ | zl::FD_WRITE | zl::FD_ACCEPT | zl::FD_CONNECT;
constexpr long kPassiveEvents = zl::FD_READ | zl::FD_WRITE | zl::FD_ACCEPT | zl::FD_CONNECT |
                                zl::FD_CLOSE;

unsigned lastError()
{
    return static_cast<unsigned>(zl::CAsyncSocket::GetLastError());
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

}  // namespace

DataCommand::DataCommand(CommBase& owner, Request request, Kind kind)
    : Command(owner, request), m_kind(kind)
{
    // The mode is fixed at construction; without settings, m_passive keeps its default.
    if (const SiteSettings* settings = GetSettings())
        m_passive = settings->passiveMode;
}

DataCommand::~DataCommand() = default;

int DataCommand::GetTransferType()
{
    const SiteSettings* settings = GetSettings();
    return settings != nullptr ? settings->transferType : SiteSettings::transferBinary;
}

void DataCommand::Start()
{
    Command::Start();
    // A restart for the next item keeps the status saved by the first start.
    SkipStatusSave();
    SetState(CommandState::Running);
    m_setupDone = false;
    m_endReplySeen = false;
    m_dataClosed = false;
    m_abortSent = false;
    ChangeStep(m_step, DataStep::SettingUp);
    m_size = 0;
    m_done = 0;
    m_localFile.reset();
    // What an earlier command left behind would be taken for this transfer's connection.
    ReleaseSockets();
    if (SendType() || !IsRunning())
        return;
    if (m_passive) {
        if (!SendCommand("PASV\r\n"))
            EndTransfer(CommandState::Failed);
        return;
    }
    m_setupDone = true;
    if (!SendPort())
        EndTransfer(CommandState::Failed);
}

bool DataCommand::SendType()
{
    const SiteSettings* settings = GetSettings();
    if (settings == nullptr)
        return false;
    static constexpr char kCodes[] = {'A', 'I', 'L'};
    const int type = settings->transferType;
    return SendTypeCode(type >= 0 && type <= 2 ? kCodes[type] : 'I');
}

bool DataCommand::SendTypeCode(char code)
{
    std::string line = "TYPE ";
    line += code;
    // The option follows the code after a space: type 0 with the option "N" gives "TYPE A N".
    if (const SiteSettings* settings = GetSettings(); settings && !settings->typeOption.empty())
        line += " " + settings->typeOption;
    return SendCommand(line + "\r\n");
}

bool DataCommand::OnSetupReply(const ReplyLine& reply)
{
    if (m_setupDone)
        return true;
    if (!reply.last) {
        LogContinuation(reply);
        return false;
    }
    LogReply(reply.text);
    switch (reply.code) {
    case 200:
        if (m_passive) {
            if (!SendCommand("PASV\r\n"))
                EndTransfer(CommandState::Failed);
        } else {
            m_setupDone = true;
            if (!SendPort())
                EndTransfer(CommandState::Failed);
        }
        break;
    case 227:
        m_setupDone = true;
        // The verb goes out before the connection, as in active mode, so that a name asked
        // for by a prompt is known before the local file is opened.
        if (!ParsePassivePort(reply.text)) {
            LogError("Passive reply without a valid address\r\n");
            EndTransfer(CommandState::Failed);
        } else if (!SendVerb() || !IsRunning() || !ConnectPassive(reply.text)) {
            EndTransfer(CommandState::Failed);
        } else {
            ChangeStep(m_step, DataStep::VerbSent);
        }
        break;
    default: EndTransfer(CommandState::Failed); break;
    }
    return false;
}

void DataCommand::OnReply(const ReplyLine& reply)
{
    if (!OnSetupReply(reply) || !IsRunning())
        return;
    if (!reply.last) {
        LogContinuation(reply);
        return;
    }
    switch (reply.code) {
    case 200:
        LogReply(reply.text);
        if (!SendVerb())
            EndTransfer(CommandState::Failed);
        else if (IsRunning())
            VerbSent();
        return;
    case 125:
    case 150:
        LogReply(reply.text);
        if (m_kind != Kind::Store && m_size == 0) {
            m_size = ParseSize(reply.text);
            // The data connection may have been reported before this reply was read: the
            // window learns the total with a progress report.
            if (m_size != 0 && IsDataReady())
                CountBytes(0, true);
        }
        return;
    case 226:
        LogReply(reply.text);
        EndReply(false);
        return;
    case 426:
        LogReply(reply.text);
        EndReply(true);
        return;
    case 225:
        if (m_kind == Kind::Listing) {
            LogReply(reply.text);
            GetOwner().SetDataSocket(nullptr);
            EndTransfer(CommandState::Done);
            return;
        }
        if (m_kind == Kind::Store) {
            LogReply(reply.text);
            EndReply(false);
            return;
        }
        break;
    default: break;
    }
    LogError(reply.text);
    EndTransfer(CommandState::Failed);
}

void DataCommand::VerbSent()
{
    if (m_step == DataStep::SettingUp)
        ChangeStep(m_step, DataStep::VerbSent);
    CommSocket* data = GetOwner().GetDataSocket();
    if (data == nullptr)
        return;
    // Some servers connect as soon as they have the PORT line.
    if (!DataConnected()) {
        EndTransfer(CommandState::Failed);
        return;
    }
    data->PostReceive();
    data->PostSend();
}

void DataCommand::FailItem()
{
    switch (m_step) {
    case DataStep::SettingUp:
    case DataStep::VerbSent: ChangeStep(m_step, DataStep::Failed); return;
    case DataStep::Moving: ChangeStep(m_step, DataStep::Draining); return;
    default: return;
    }
}

void DataCommand::EndReply(bool failed)
{
    if (failed)
        FailItem();
    m_endReplySeen = true;
    if (m_dataClosed)
        ItemEnded();
    else if (m_abortSent && GetOwner().GetDataSocket() != nullptr)
        // Aborted and answered: what still comes is of no use, and a server may go on sending.
        DataClosed();
}

void DataCommand::ItemEnded()
{
    if (IsItemFailed() || m_abortSent || !CompleteLocal()) {
        EndTransfer(CommandState::Failed);
        return;
    }
    CloseLocal();
    ItemSucceeded();
}

bool DataCommand::CompleteLocal()
{
    return true;
}

void DataCommand::ItemSucceeded()
{
    EndTransfer(CommandState::Done);
}

bool DataCommand::SendPort()
{
    CommBase& session = GetOwner();
    CommLog& log = session.GetLog();
    CommSocket* control = session.GetControlSocket();
    std::string address;
    unsigned controlPort = 0;
    if (control == nullptr || !control->GetSockName(address, controlPort)) {
        log.LogFormat(kLogControlGetSockNameFailed, lastError());
        return false;
    }
    auto listen = std::make_unique<CommSocket>(session);
    if (!listen->Create(0, zl::kStreamSocket, kListenEvents, address.c_str())) {
        log.LogFormat(kLogListenSocketFailed, lastError());
        return false;
    }
    const int one = 1;
    if (!listen->SetSockOpt(SO_REUSEADDR, &one, sizeof one, SOL_SOCKET)) {
        log.LogFormat(kLogListenSetSockOptFailed, lastError());
        return false;
    }
    if (!listen->Listen(1)) {
        log.LogFormat(kLogListenListenFailed, lastError());
        return false;
    }
    std::string bound;
    unsigned port = 0;
    if (!listen->GetSockName(bound, port)) {
        log.LogFormat(kLogListenGetSockNameFailed, lastError());
        return false;
    }
    for (char& c : address)
        if (c == '.')
            c = ',';
    session.SetListenSocket(std::move(listen));
    char line[64];
    std::snprintf(line, sizeof line, "PORT %s,%u,%u\r\n", address.c_str(), port >> 8, port & 0xFF);
    if (SendCommand(line))
        return true;
    session.SetListenSocket(nullptr);
    return false;
}

void DataCommand::OnAccept(CommSocket* socket, int error)
{
    Command::OnAccept(socket, error);
    if (socket == nullptr || socket != GetOwner().GetListenSocket())
        return;
    const AcceptResult result = error == 0 ? AcceptData() : AcceptResult::Failed;
    // A refused peer leaves the listener open, so the server can still connect. Only Failed ends
    // the transfer.
    if (result == AcceptResult::Failed && IsRunning())
        EndTransfer(CommandState::Failed);
}

DataCommand::AcceptResult DataCommand::AcceptData()
{
    CommBase& session = GetOwner();
    CommSocket* listen = session.GetListenSocket();
    if (listen == nullptr)
        return AcceptResult::Failed;
    if (session.GetDataSocket() != nullptr) {
        session.GetLog().LogText("Already gotten DataSock\r\n");
        return AcceptResult::Failed;
    }
    auto data = std::make_unique<CommSocket>(session);
    sockaddr_in peer{};
    int length = sizeof peer;
    if (!listen->Accept(*data, reinterpret_cast<sockaddr*>(&peer), &length)) {
        session.GetLog().LogFormat(kLogListenAcceptFailed, lastError());
        return AcceptResult::Failed;
    }
    // Only the server we talk to may connect: anyone else could feed or take the file.
    std::string controlPeer;
    unsigned controlPort = 0;
    char peerText[INET_ADDRSTRLEN] = {};
    const CommSocket* control = session.GetControlSocket();
    if (control == nullptr || !control->GetPeerName(controlPeer, controlPort) ||
        inet_ntop(AF_INET, &peer.sin_addr, peerText, sizeof peerText) == nullptr ||
        controlPeer != peerText) {
        session.SetLogKind(LogKind::Error);
        session.GetLog().LogText(std::string("Data connection from ") + peerText + " refused\r\n");
        return AcceptResult::Refused;
    }
    if (!data->AsyncSelect(zl::FD_ALL_EVENTS)) {
        session.GetLog().LogFormat(kLogListenAcceptFailed, lastError());
        return AcceptResult::Failed;
    }
    data->SetEndFoundByReceive(true);
    session.SetDataSocket(std::move(data));
    session.SetListenSocket(nullptr);
    // A connection made before the verb went out waits for it (VerbSent).
    if (m_step == DataStep::SettingUp)
        return AcceptResult::Accepted;
    return DataConnected() ? AcceptResult::Accepted : AcceptResult::Failed;
}

bool DataCommand::ConnectPassive(std::string_view line)
{
    CommBase& session = GetOwner();
    CommLog& log = session.GetLog();
    if (session.GetDataSocket() != nullptr) {
        log.LogText("Already gotten DataSock\r\n");
        return false;
    }
    const std::optional<unsigned> port = ParsePassivePort(line);
    std::string host;
    unsigned controlPort = 0;
    const CommSocket* control = session.GetControlSocket();
    if (!port || control == nullptr || !control->GetPeerName(host, controlPort)) {
        log.LogFormat(kLogSocketFailed, lastError());
        return false;
    }
    auto data = std::make_unique<CommSocket>(session);
    if (!data->Create(0, zl::kStreamSocket, kPassiveEvents)) {
        log.LogFormat(kLogSocketFailed, lastError());
        return false;
    }
    data->SetEndFoundByReceive(true);
    m_passivePeer = host + ":" + std::to_string(*port);
    log.LogText("Connecting to " + host);
    log.LogInt(", port: ", static_cast<std::int32_t>(*port));
    CommSocket* socket = data.get();
    session.SetDataSocket(std::move(data));
    socket->Connect(host, *port);
    return true;
}

void DataCommand::OnConnect(CommSocket* socket, int error)
{
    Command::OnConnect(socket, error);
    if (socket == nullptr || socket != GetOwner().GetDataSocket())
        return;
    if (error != 0) {
        LogError("Log: data connection failed: " + zl::WinsockErrorText(error) + " (" +
                 m_passivePeer + "), error " + std::to_string(error) + "\r\n");
        GetOwner().SetDataSocket(nullptr);
        EndTransfer(CommandState::Failed);
        return;
    }
    if (!DataConnected())
        EndTransfer(CommandState::Failed);
}

bool DataCommand::DataConnected()
{
    CommBase& session = GetOwner();
    if (!OpenLocal()) {
        session.SetDataSocket(nullptr);
        return false;
    }
    ChangeStep(m_step, m_step == DataStep::Failed ? DataStep::Draining : DataStep::Moving);
    m_lastProgress = std::chrono::steady_clock::now();
    session.OnTransferState(true, GetItemIndex(), GetLocalName(), GetRemoteName(), m_size,
                            GetRequest());
    return IsRunning();
}

void DataCommand::OnReceive(CommSocket* socket, int error)
{
    Command::OnReceive(socket, error);
    if (socket != nullptr && socket == GetOwner().GetDataSocket() && error == 0 && IsRunning() &&
        IsDataReady())
        ReceiveData();
}

void DataCommand::ReceiveData()
{
    CommBase& session = GetOwner();
    if (session.GetStatus() != SessionStatus::Receiving)
        session.SetStatus(SessionStatus::Receiving, 0);
    // The first byte stays free for a line-end conversion that has to put a CR back.
    char* buffer = session.GetDataBuffer() + 1;
    const int size = session.GetDataBufferSize() - 1;
    CommSocket* const data = session.GetDataSocket();
    const auto began = std::chrono::steady_clock::now();
    std::int64_t read = 0;
    // Read until the connection has no more for now, then let the event loop run: the next
    // read notification goes on. A long stream yields to the loop every slice.
    while (data != nullptr && data == session.GetDataSocket() && IsRunning()) {
        const int got = data->Receive(buffer, size);
        if (got <= 0)
            break;
        read += got;
        if (!IsItemFailed() && !TakeData(buffer, static_cast<std::size_t>(got))) {
            FailItem();
            Abort();
        }
        if (std::chrono::steady_clock::now() - began >= kReadSlice)
            break;
    }
    if (IsRunning())
        CountBytes(read);
}

bool DataCommand::TakeData(char*, std::size_t)
{
    return true;
}

void DataCommand::CountBytes(std::int64_t length, bool force)
{
    m_done += length;
    const auto now = std::chrono::steady_clock::now();
    // A skipped report loses nothing, because m_done has already grown. After a report at 0 ms,
    // calls at 15 and 30 ms only add, and the one at 45 ms reports the full total.
    if (!force && now - m_lastProgress < kProgressInterval)
        return;
    m_lastProgress = now;
    // A true result from OnProgress asks for the transfer to stop.
    if (GetOwner().OnProgress(m_size, m_done, GetRequest(), GetLocalName(), GetRemoteName()) &&
        IsRunning())
        Abort();
}

void DataCommand::OnClose(CommSocket* socket, int error)
{
    CommBase& session = GetOwner();
    // Without its control connection the transfer is over: its data connection and local
    // file go with it, and the window hears that it ended.
    if (socket != nullptr && socket == session.GetControlSocket() && IsRunning() &&
        !IsInCallback() && m_step != DataStep::Ending)
        WindUp();
    Command::OnClose(socket, error);
    if (socket == nullptr || socket != session.GetDataSocket() || !IsRunning())
        return;
    if (error != 0) {
        // A broken data connection is a failed item, whatever the server still says.
        session.SetDataSocket(nullptr);
        m_dataClosed = true;
        session.SetLogKind(LogKind::Error);
        session.GetLog().LogText("Data connection broken\r\n");
        EndTransfer(CommandState::Failed);
        return;
    }
    CountBytes(0, true);
    if (IsRunning())
        DataClosed();
}

void DataCommand::DataClosed()
{
    if (m_dataClosed)
        return;
    CommBase& session = GetOwner();
    session.SetDataSocket(nullptr);
    m_dataClosed = true;
    OnDataEnd();
    if (!IsRunning())
        return;
    // A plain line, in the colour of reply text; the other kind is no engine's.
    session.SetLogKind(LogKind::ReplyText);
    session.GetLog().LogText("Data socket closed\r\n");
    if (m_endReplySeen)
        ItemEnded();
}

void DataCommand::OnDataEnd()
{
}

bool DataCommand::Cancel()
{
    // With a data connection open the server has to be told, and the command stays until the abort
    // has played out, hence false. Without one there is nothing to interrupt, and the transfer can
    // end right here.
    if (GetOwner().GetDataSocket() != nullptr && IsRunning()) {
        Abort();
        return false;
    }
    if (IsRunning()) {
        EndTransfer(CommandState::Failed);
        return true;
    }
    return Command::Cancel();
}

void DataCommand::Abort()
{
    if (m_abortSent)
        return;
    m_abortSent = true;
    CommBase& session = GetOwner();
    CommSocket* control = session.GetControlSocket();
    if (session.GetDataSocket() == nullptr || control == nullptr)
        return;
    // Telnet interrupt process, then the synch: IAC and the data mark, sent as urgent data
    // so that a server busy with the transfer looks at the control connection.
    static constexpr char kInterrupt[] = {'\xFF', '\xF4'};
    static constexpr char kSynch[] = {'\xFF', '\xF2'};
    (void)control->Send(kInterrupt, sizeof kInterrupt);
    (void)control->Send(kSynch, sizeof kSynch, zl::kOutOfBand);
    if (!SendCommand("ABOR\r\n")) {
        EndTransfer(CommandState::Failed);
        return;
    }
    // Many servers read no ABOR while they are busy on the data connection: it is ended here,
    // with a reset, so that the server's transfer fails at once and a store's end is not taken
    // for the end of the file. The item then ends with the server's replies.
    const linger reset{1, 0};
    (void)session.GetDataSocket()->SetSockOpt(SO_LINGER, &reset, sizeof reset, SOL_SOCKET);
    DataClosed();
}

void DataCommand::FinishDeferred(CommandState result)
{
    EndTransfer(result);
}

void DataCommand::EndTransfer(CommandState result)
{
    if (!IsRunning() || m_step == DataStep::Ending)
        return;
    if (IsInCallback()) {
        // Stored; applied through FinishDeferred once the callback has returned.
        Finish(result);
        return;
    }
    WindUp();
    Finish(result);
}

void DataCommand::WindUp()
{
    ChangeStep(m_step, DataStep::Ending);
    ReleaseSockets();
    CloseLocal();
    GetOwner().OnTransferState(false, GetItemIndex(), nullptr, nullptr, 0, GetRequest());
    ChangeStep(m_step, DataStep::Ended);
}

void DataCommand::Abandon()
{
    if (IsRunning() && !IsInCallback() && m_step != DataStep::Ending)
        WindUp();
    Command::Abandon();
}

void DataCommand::ReleaseSockets()
{
    GetOwner().SetListenSocket(nullptr);
    GetOwner().SetDataSocket(nullptr);
}

void DataCommand::CloseLocal()
{
    m_localFile.reset();
}

const char* DataCommand::GetLocalName()
{
    return nullptr;
}

const char* DataCommand::GetRemoteName()
{
    return nullptr;
}

int DataCommand::GetItemIndex()
{
    return 0;
}

std::int64_t DataCommand::ParseSize(std::string_view line)
{
    // In "150 Opening (1234 bytes)" the word is found at 18, so end is 17, the blank before it.
    // Stepping back over digits puts begin at 13, and 1234 is read.
    const std::size_t bytes = line.find("bytes");
    if (bytes == std::string_view::npos || bytes < 2)
        return 0;
    const std::size_t end = bytes - 1;
    std::size_t begin = end;
    while (begin > 0 && isDigit(line[begin - 1]))
        --begin;
    // No digits before the blank, or digits that reach back to the start of the line, give 0,
    // which callers treat as an unknown size.
    if (begin == end || begin == 0)
        return 0;
    std::int64_t size = 0;
    const auto [next, error] = std::from_chars(line.data() + begin, line.data() + end, size);
    // A number too large for 64 bits also counts as unknown.
    return error == std::errc() ? size : 0;
}

std::optional<unsigned> DataCommand::ParsePassivePort(std::string_view line)
{
    std::size_t end = line.size();
    // Cuts whatever follows the last digit, such as a closing parenthesis and a full stop.
    while (end > 0 && !isDigit(line[end - 1]))
        --end;
    if (end == 0)
        return std::nullopt;
    std::size_t begin = end;
    // Goes back to the blank or parenthesis before the numbers, so the list is found with or
    // without parentheses. If neither turns up, the reply is refused.
    while (begin > 0 && line[begin - 1] != ' ' && line[begin - 1] != '(')
        --begin;
    if (begin == 0)
        return std::nullopt;
    unsigned numbers[6];
    int count = 0;
    const char* p = line.data() + begin;
    const char* const last = line.data() + end;
    while (p < last) {
        if (count == 6)
            return std::nullopt;
        unsigned value = 0;
        const auto [next, error] = std::from_chars(p, last, value);
        // Each number must fit in a byte. An empty place, as in "1,,2", fails too, because
        // from_chars finds no digit at the second comma.
        if (error != std::errc() || value > 255 || next == p)
            return std::nullopt;
        numbers[count++] = value;
        p = next;
        if (p < last && *p++ != ',')
            return std::nullopt;
        if (p == last && last[-1] == ',')
            return std::nullopt;
    }
    if (count != 6)
        return std::nullopt;
    // The last two numbers are the high and low byte of the port: 195 and 80 give 195 * 256 + 80 =
    // 50000. Zero is refused because it is no port to connect to.
    const unsigned port = numbers[4] * 256 + numbers[5];
    if (port == 0)
        return std::nullopt;
    return port;
}

}  // namespace zl::engine
