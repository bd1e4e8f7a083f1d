#pragma once

// CwdCommand: changes the remote folder, with one CWD for the whole path (converted to the
// host's form), or one CWD per component of a '/'-separated path. A delay lets keyboard
// browsing of the folder tree send only the folder the user rests on: a newer selection
// cancels the waiting command before its CWD goes out.

#include "engine/command.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zl::engine {

class CwdCommand : public Command {
public:
    CwdCommand(CommBase& owner, std::string path, std::uint32_t delayMs, bool stepMode,
               Request request);

    void Start() override;
    void OnReply(const ReplyLine& reply) override;
    void OnTimer(std::uint32_t time) override;

private:
    void SendCwd();
    void Failed();

    const bool m_stepMode;
    const std::uint32_t m_delay;
    std::string m_path;  // whole-path mode: in the host's form
    // Step mode: "/" first for a path from the root, then each non-empty component.
    std::vector<std::string> m_steps;
    std::size_t m_nextStep = 0;
    bool m_sent = false;
};

}  // namespace zl::engine
