/*
 * Sends SYST and hands the first word of the 215 reply to the owner as the system name, or
 * finishes at once when the host type is already known.
 */
#include "engine/syst_command.h"

#include "engine/commbase.h"
#include "engine/reply_text.h"

#include <algorithm>
#include <string>

namespace zl::engine {

void SystCommand::Start()
{
    Command::Start();
    if (GetOwner().IsHostTypeKnown()) {
        Finish(CommandState::Done);
        return;
    }
    SetState(CommandState::Running);
    if (!SendCommand("SYST\r\n"))
        Finish(CommandState::Failed);
}

void SystCommand::OnReply(const ReplyLine& reply)
{
    if (reply.code == 0) {
        LogReplyText(*this, reply);
        return;
    }
    if (reply.code != 215) {
        LogError(reply.text);
        // Only the last line of a refusal finishes the command, so a reply of several lines ends
        // it once.
        if (reply.last)
            Finish(CommandState::Done);
        return;
    }
    LogReply(reply.text);
    if (!reply.last)
        return;
    // RFC 959: the first word of the reply is the system's name ("215 UNIX Type: L8").
    const std::string_view line(reply.text);
    // Skips the code and its separator; the min keeps substr from throwing on a line under four
    // characters.
    const std::string_view text = line.substr(std::min<std::size_t>(4, line.size()));
    const std::string word(text.substr(0, text.find_first_of(" \r\n")));
    if (word.empty()) {
        Finish(CommandState::Failed);
        return;
    }
    GetOwner().SetSystemName(word.c_str());
    Finish(CommandState::Done);
}

}  // namespace zl::engine
