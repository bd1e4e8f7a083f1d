/*
 * Turns each remote name into one RETR line and one local file. SendVerb settles the local path
 * before the command goes out, OpenLocal creates the file there, TakeData and OnDataEnd write to
 * it, and CompleteLocal commits it. m_localPath carries the choice between these steps, so
 * ChooseLocalPath must have run for the item before its file is opened; an empty path means that
 * no name was settled.
 */
#include "engine/retr_command.h"

#include "engine/commbase.h"
#include "engine/local_file.h"
#include "engine/site_settings.h"
#include "engine/transfer_prompt.h"

#include "framework/localfiles/local_file_name.h"

namespace zl::engine {

RetrCommand::RetrCommand(CommBase& owner, ItemList remoteNames, std::optional<ItemList> localNames,
                         Request request, int promptForName)
    : FileTransferCommand(owner, request, Kind::Retrieve, std::move(remoteNames),
                          std::move(localNames))
{
    // Here -1 defers to the settings, and without settings nothing is asked; otherwise 0 means no
    // prompt and any other value prompts.
    if (promptForName == -1) {
        const SiteSettings* settings = GetSettings();
        m_prompt = settings != nullptr && settings->promptForFileName;
    } else {
        m_prompt = promptForName != 0;
    }
}

// The pointer reaches into m_localPath, so it holds only until the next ChooseLocalPath.
const char* RetrCommand::GetLocalName()
{
    return m_localPath.empty() ? nullptr : m_localPath.c_str();
}

bool RetrCommand::ChooseLocalPath(const std::string& remoteName)
{
    // Cleared first, so that a refused item cannot leave the previous item's path behind for
    // OpenLocal.
    m_localPath.clear();
    if (m_prompt) {
        TransferPrompt* prompt = GetTransferPrompt();
        std::string name = remoteName;
        bool chosen = false;
        if (prompt != nullptr) {
            const CallbackGuard guard(*this);
            const CommBase::TimeoutPause pause(GetOwner());
            chosen = prompt->AskDownloadName(name);
        }
        // The command may have ended while the question was open, so an answer counts only if it
        // still runs. A missing prompt or a refusal leaves the path empty, which returns false.
        if (chosen && IsRunning())
            m_localPath = name;
        return !m_localPath.empty();
    }
    if (LocalNames() != nullptr) {
        // The base is named explicitly: this class's own override would return the path just
        // cleared.
        const char* given = FileTransferCommand::GetLocalName();
        m_localPath = given != nullptr ? given : "";
        return !m_localPath.empty();
    }
    // A name from the server picks no folder: only its last part is used.
    const std::string_view name = fw::LastNameComponent(remoteName);
    if (!fw::IsUsableFileName(name)) {
        LogError("No local name for " + remoteName + "\r\n");
        return false;
    }
    // Never the working folder: without a download folder there is no place to put it.
    const SiteSettings* settings = GetSettings();
    const std::string folder = settings != nullptr && !settings->downloadFolder.empty()
                                   ? settings->downloadFolder
                                   : SiteSettings::GetDefaultDownloadPath();
    if (folder.empty()) {
        LogError("No download folder for " + remoteName + "\r\n");
        return false;
    }
    m_localPath = fw::AddBackslash(folder, name);
    return true;
}

bool RetrCommand::SendVerb()
{
    const char* remote = GetRemoteName();
    if (remote == nullptr || !ChooseLocalPath(remote))
        return false;
    // Refused before a byte comes, rather than after the whole file.
    if (LocalFile::IsFolder(m_localPath)) {
        LogError(m_localPath + " is a folder; nothing retrieved\r\n");
        return false;
    }
    return SendCommand(std::string("RETR ") + remote + "\r\n");
}

bool RetrCommand::OpenLocal()
{
    if (m_localPath.empty())
        return false;
    m_localFile = LocalFile::CreateReplacing(m_localPath);
    if (!m_localFile) {
        LogError(std::string(kOpenFailure) + "\r\n");
        if (TransferPrompt* prompt = GetTransferPrompt()) {
            const CallbackGuard guard(*this);
            const CommBase::TimeoutPause pause(GetOwner());
            prompt->ShowOpenFailure(kOpenFailure);
        }
        return false;
    }
    // A pipe that takes nothing is given as long as the server would be.
    m_localFile->SetWaitLimit(std::chrono::seconds(GetTimeout()));
    // Type and converter are set afresh for each file, so that no line-end state of the previous
    // item leaks into this one.
    m_ascii = GetTransferType() == SiteSettings::transferAscii;
    m_lineEnds = WireToLocalLineEnds();
    // A size of 0 counts as unknown; the item's details supply it, if the item carries any.
    if (m_size == 0) {
        const ItemData* data = nullptr;
        if (RemoteNames().GetAt(-1, &data) != nullptr && data != nullptr) {
            if (const auto* details = std::get_if<std::shared_ptr<ItemDetails>>(data);
                details != nullptr && *details)
                m_size = (*details)->size;
        }
    }
    return true;
}

bool RetrCommand::TakeData(char* data, std::size_t length)
{
    if (!m_localFile)
        return true;
    // The converted text can differ in length from the block, so its own size is written.
    const std::string_view text = m_ascii ? m_lineEnds.Convert(data, length)
                                          : std::string_view(data, length);
    if (m_localFile->Write(text.data(), text.size()))
        return true;
    LogError("Cannot write " + m_localPath + "\r\n");
    return false;
}

// Writes what the converter still holds after the last block, or an ASCII file would lose its end.
// There is no result to return, so a failed write fails the item here.
void RetrCommand::OnDataEnd()
{
    const std::string_view rest = m_lineEnds.Rest();
    if (m_localFile && m_ascii && !rest.empty() && !m_localFile->Write(rest.data(), rest.size()))
        FailItem();
}

bool RetrCommand::CompleteLocal()
{
    if (m_localFile && m_localFile->Commit())
        return true;
    LogError("Cannot save " + m_localPath + "\r\n");
    return false;
}

}  // namespace zl::engine
