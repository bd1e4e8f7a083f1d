#include "engine/stor_command.h"

#include "engine/comm_socket.h"
#include "engine/commbase.h"
#include "engine/line_ends.h"
#include "engine/local_file.h"
#include "engine/site_settings.h"

#include <unistd.h>
#include <chrono>

namespace zl::engine {

namespace {
// How long one write notification may keep sending before the event loop runs again.
constexpr auto kSendSlice = std::chrono::milliseconds(20);
// The most one send of a binary file hands to the system.
constexpr int kFileChunk = 4 * 1024 * 1024;
}  // namespace

StorCommand::StorCommand(CommBase& owner, ItemList localPaths, ItemList remoteNames,
                         Request request)
    : FileTransferCommand(owner, request, Kind::Store, std::move(remoteNames),
                          std::move(localPaths))
{
}

void StorCommand::Start()
{
    m_pending = nullptr;
    m_pendingLength = 0;
    m_fileOffset = 0;
    m_readFailed = false;
    m_sendFile = true;
    FileTransferCommand::Start();
}

bool StorCommand::SendVerb()
{
    const char* remote = GetRemoteName();
    const char* path = GetLocalName();
    if (remote == nullptr || path == nullptr)
        return false;
    // Opened before the STOR: a server that has begun a store has already emptied its file,
    // which a local file that cannot be read would leave so.
    m_localFile = LocalFile::OpenForReading(path);
    if (!m_localFile) {
        LogError(std::string("Error opening file ") + path + " for reading.\r\n");
        return false;
    }
    return SendCommand(std::string("STOR ") + remote + "\r\n");
}

bool StorCommand::OpenLocal()
{
    const char* path = GetLocalName();
    if (path == nullptr || !m_localFile)
        return false;
    CommBase& session = GetOwner();
    session.SetLogKind(LogKind::ReplyText);
    session.GetLog().LogText(std::string("Opened file ") + path + "\r\n");
    m_size = m_localFile->Size();
    m_ascii = GetTransferType() == SiteSettings::transferAscii;
    return true;
}

void StorCommand::OnSend(CommSocket* socket, int error)
{
    FileTransferCommand::OnSend(socket, error);
    if (socket != nullptr && socket == GetOwner().GetDataSocket() && error == 0 && IsRunning() &&
        IsDataReady())
        SendData();
}

bool StorCommand::Refill()
{
    CommBase& session = GetOwner();
    char* buffer = session.GetDataBuffer();
    const auto size = static_cast<std::size_t>(session.GetDataBufferSize());
    // Text grows by its CRs: read half a buffer at a time.
    const std::int64_t got = m_localFile->Read(buffer, m_ascii ? size / 2 : size);
    if (got < 0) {
        LogError(std::string("Error reading file ") + GetLocalName() + "\r\n");
        m_readFailed = true;
    }
    if (got <= 0)
        return false;
    m_fileOffset += got;
    if (!m_ascii) {
        m_pending = buffer;
        m_pendingLength = static_cast<std::size_t>(got);
        return true;
    }
    m_text.clear();
    AppendWireLineEnds({buffer, static_cast<std::size_t>(got)}, m_text);
    m_pending = m_text.data();
    m_pendingLength = m_text.size();
    return true;
}

bool StorCommand::ReadInstead()
{
    const int error = zl::CAsyncSocket::GetLastError();
    if (!m_sendFile || (error != zl::WSAEINVAL && error != zl::WSAEOPNOTSUPP))
        return false;
    m_sendFile = false;
    return ::lseek(m_localFile->Descriptor(), m_fileOffset, SEEK_SET) == m_fileOffset;
}

void StorCommand::SendData()
{
    // Not while a callback of this command runs: it goes on when the next notice comes.
    if (IsInCallback() || !m_localFile)
        return;
    CommBase& session = GetOwner();
    if (session.GetStatus() != SessionStatus::CommandSent)
        session.SetStatus(SessionStatus::CommandSent, 0);
    CommSocket* const data = session.GetDataSocket();
    const auto began = std::chrono::steady_clock::now();
    std::int64_t sent = 0;
    while (IsRunning() && data != nullptr && data == session.GetDataSocket()) {
        int piece = 0;
        if (m_ascii || !m_sendFile) {
            if (m_pendingLength == 0 && !Refill()) {
                AllSent(sent);
                return;
            }
            piece = data->Send(m_pending, static_cast<int>(m_pendingLength));
            if (piece > 0) {
                m_pending += piece;
                m_pendingLength -= static_cast<std::size_t>(piece);
            }
        } else {
            // Straight from the file to the connection: no byte passes through a buffer here.
            piece = data->SendFile(m_localFile->Descriptor(), &m_fileOffset, kFileChunk);
            if (piece == 0) {
                AllSent(sent);
                return;
            }
            if (piece < 0 && ReadInstead())
                continue;
        }
        if (piece < 0) {
            if (zl::CAsyncSocket::GetLastError() != zl::WSAEWOULDBLOCK) {
                LogError(std::string("Error sending file ") + GetLocalName() + "\r\n");
                EndTransfer(CommandState::Failed);
            }
            break;
        }
        sent += piece;
        if (std::chrono::steady_clock::now() - began >= kSendSlice) {
            data->PostSend();
            break;
        }
    }
    if (IsRunning())
        CountBytes(sent);
}

void StorCommand::AllSent(std::int64_t sent)
{
    CountBytes(sent, true);
    if (!IsRunning())
        return;
    if (!m_readFailed && m_fileOffset < m_size)
        LogError(std::string(GetLocalName()) + " became shorter while it was sent\r\n");
    if (m_readFailed || m_fileOffset < m_size) {
        FailItem();
        Abort();
        return;
    }
    // The whole file is out: closing the data connection ends it for the server.
    DataClosed();
}

}  // namespace zl::engine
