#pragma once

// PwdCommand: asks for the remote folder, records it as the session's current folder (in the
// browser's form) and, with showFolder, has the browser show it. A refused PWD leaves the
// folder unknown but does not fail its group.

#include "engine/command.h"

#include <optional>
#include <string>
#include <string_view>

namespace zl::engine {

class PwdCommand : public Command {
public:
    PwdCommand(CommBase& owner, bool showFolder)
        : Command(owner, kNoRequest), m_showFolder(showFolder)
    {
    }

    void Start() override;
    void OnReply(const ReplyLine& reply) override;

    // RFC 959, appendix II: the path of a 257 reply is quoted, a quote inside it doubled
    // (257 "/a ""b""" is the folder /a "b"). None when the line holds no quoted path.
    [[nodiscard]] static std::optional<std::string> QuotedPath(std::string_view line);

private:
    void SetFolder(std::string folder);

    const bool m_showFolder;
};

}  // namespace zl::engine
