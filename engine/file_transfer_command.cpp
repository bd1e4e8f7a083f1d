#include "engine/file_transfer_command.h"

#include "engine/commbase.h"

namespace zl::engine {

FileTransferCommand::FileTransferCommand(CommBase& owner, Request request, Kind kind,
                                         ItemList remoteNames, std::optional<ItemList> localNames)
    : DataCommand(owner, request, kind),
      m_remoteNames(std::move(remoteNames)),
      m_localNames(std::move(localNames))
{
    if (!m_remoteNames.IsValid() || (m_localNames && !m_localNames->IsValid())) {
        SetState(CommandState::Failed);
        return;
    }
    m_remoteNames.Seek(-1);
    if (m_localNames)
        m_localNames->Seek(-1);
}

void FileTransferCommand::Start()
{
    GetOwner().SetFileTransferRunning(true);
    DataCommand::Start();
}

void FileTransferCommand::WindUp()
{
    GetOwner().SetFileTransferRunning(false);
    DataCommand::WindUp();
}

const char* FileTransferCommand::GetLocalName()
{
    const ItemList& list = m_localNames ? *m_localNames : m_remoteNames;
    const std::string* name = list.GetAt(-1);
    return name != nullptr ? name->c_str() : nullptr;
}

const char* FileTransferCommand::GetRemoteName()
{
    const std::string* name = m_remoteNames.GetAt(-1);
    return name != nullptr ? name->c_str() : nullptr;
}

int FileTransferCommand::GetItemIndex()
{
    return m_remoteNames.GetCursor();
}

void FileTransferCommand::NextFile()
{
    const int next = m_remoteNames.GetCursor() + 1;
    // Seek refuses an empty slot as well as an index past the end, so the first gap in either list
    // ends the walk. With two names, the cursor goes from 0 to 1, and the attempt at 2 ends the
    // command.
    if (!m_remoteNames.Seek(next) || (m_localNames && !m_localNames->Seek(next))) {
        EndTransfer(CommandState::Done);
        return;
    }
    Start();
}

}  // namespace zl::engine
