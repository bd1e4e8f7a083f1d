#pragma once

// RetrCommand: retrieves the files of a list of remote names (RETR). Each file is written to
// a temporary file beside its local name and takes that name only once its transfer is
// complete: a failed or aborted retrieve leaves an existing file of that name as it was, and
// its partial file is removed. ASCII transfers get LF line ends on disk.
//
// The local name of an item: the chosen path when prompting, else the local list's entry,
// else the remote name's last component in the settings' download folder (the suite's when the
// site has none; never the working folder).

#include "engine/file_transfer_command.h"
#include "engine/line_ends.h"

#include <string>

namespace zl::engine {

class RetrCommand : public FileTransferCommand {
public:
    // localNames null: the remote names serve. promptForName -1: the settings decide.
    RetrCommand(CommBase& owner, ItemList remoteNames, std::optional<ItemList> localNames,
                Request request, int promptForName);

    [[nodiscard]] bool OpenLocal() override;
    [[nodiscard]] const char* GetLocalName() override;
    [[nodiscard]] bool SendVerb() override;

    static constexpr const char* kOpenFailure = "Could not open file!\nAborting transfer.";

protected:
    [[nodiscard]] bool TakeData(char* data, std::size_t length) override;
    void OnDataEnd() override;
    [[nodiscard]] bool CompleteLocal() override;

private:
    [[nodiscard]] bool ChooseLocalPath(const std::string& remoteName);

    bool m_prompt = false;
    bool m_ascii = false;
    std::string m_localPath;
    WireToLocalLineEnds m_lineEnds;
};

}  // namespace zl::engine
