#pragma once

// StorCommand: stores a list of local files under remote names (STOR). Each file is sent
// from the data buffer as fast as the connection takes it; what a send leaves over is kept
// and goes out on the next write notification. ASCII transfers send every LF as CR LF.

#include "engine/file_transfer_command.h"

#include <string>

namespace zl::engine {

class StorCommand : public FileTransferCommand {
public:
    StorCommand(CommBase& owner, ItemList localPaths, ItemList remoteNames, Request request);

    void Start() override;
    void OnSend(CommSocket* socket, int error) override;
    [[nodiscard]] bool OpenLocal() override;
    [[nodiscard]] bool SendVerb() override;

private:
    void SendData();
    // Reads the next block of the file; false at its end or on an error.
    [[nodiscard]] bool Refill();

    bool m_ascii = false;
    bool m_readFailed = false;
    const char* m_pending = nullptr;
    std::size_t m_pendingLength = 0;
    std::string m_text;
};

}  // namespace zl::engine
