#pragma once

// StorCommand: stores a list of local files under remote names (STOR). A binary file goes
// from the file to the connection by the system (sendfile) as fast as the connection takes
// it, or read in blocks where the file system refuses sendfile; an ASCII one is read in blocks
// and sent with every LF as CR LF. What a send leaves over goes out on the next write
// notification. A file that ends before the size it had when it was opened fails its item.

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
    // Reads the next block (a text file's converted); false at its end or on an error.
    [[nodiscard]] bool Refill();
    // sendfile refused the file: it is read and sent from where sendfile stopped.
    [[nodiscard]] bool ReadInstead();
    // The file's end has been reached: the data connection is closed, unless reading failed.
    void AllSent(std::int64_t sent);

    bool m_ascii = false;
    bool m_sendFile = true;
    bool m_readFailed = false;
    const char* m_pending = nullptr;
    std::size_t m_pendingLength = 0;
    // File bytes taken so far.
    std::int64_t m_fileOffset = 0;
    std::string m_text;
};

}  // namespace zl::engine
