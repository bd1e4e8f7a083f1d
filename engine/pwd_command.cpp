/*
 * Sends PWD and turns the answer into the session's current folder. Start sends the line, and
 * OnReply sorts the reply lines by code, takes the path out of a 257 with QuotedPath and hands it
 * on through SetFolder.
 */
#include "engine/pwd_command.h"

#include "engine/commbase.h"
#include "engine/reply_text.h"

namespace zl::engine {

void PwdCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    if (!SendCommand("PWD\r\n"))
        Finish(CommandState::Failed);
    else
        GetOwner().SetStatus(SessionStatus::CommandSent, 0);
}

std::optional<std::string> PwdCommand::QuotedPath(std::string_view line)
{
    std::size_t at = line.find('"');
    if (at == std::string_view::npos)
        return std::nullopt;
    std::string path;
    for (++at; at < line.size(); ++at) {
        if (line[at] != '"') {
            path.push_back(line[at]);
        } else if (at + 1 < line.size() && line[at + 1] == '"') {
            path.push_back('"');
            ++at;
        } else {
            // A lone quote closes the path and the text after it is ignored: 257 "/a" is current
            // gives /a.
            return path;
        }
    }
    return std::nullopt;
}

void PwdCommand::SetFolder(std::string folder)
{
    GetOwner().SetCurrentFolder(std::move(folder));
    if (m_showFolder)
        GetOwner().OnShowFolder(nullptr);
}

void PwdCommand::OnReply(const ReplyLine& reply)
{
    if (reply.code == 0) {
        LogReplyText(*this, reply);
        return;
    }
    if (!reply.last) {
        if (reply.code == 257)
            LogReply(reply.text);
        else
            LogError(reply.text);
        return;
    }
    if (reply.code == 257) {
        if (std::optional<std::string> path = QuotedPath(reply.text)) {
            // Has to come before SetFolder, which moves the string away.
            GetOwner().NotifyParserCurrentPath(*path);
            SetFolder(std::move(*path));
            LogReply(reply.text);
            Finish(CommandState::Done);
            return;
        }
    } else if (reply.code == 550) {
        SetFolder("<unknown>");
        LogError(reply.text);
        Finish(CommandState::Done);
        return;
    }
    // Reached by other final codes and also by a 257 whose text has no complete quoted path.
    LogError(reply.text);
    Finish(CommandState::Failed);
}

}  // namespace zl::engine
