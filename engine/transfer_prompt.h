#pragma once

// TransferPrompt: what a retrieve asks of the user: the local name of a file to fetch, and the
// notice that a local file cannot be created. The engine links no widgets; the program plugs
// in the dialogs (engine/prompts), tests a fake. Without a prompt, a name asked for counts as
// cancelled and the notice goes to the log only.

#include <string>

namespace zl::engine {

class TransferPrompt {
public:
    TransferPrompt() = default;
    virtual ~TransferPrompt() = default;
    TransferPrompt(const TransferPrompt&) = delete;
    TransferPrompt& operator=(const TransferPrompt&) = delete;

    // In: the remote name. True with the local path to write in `name`; false on Cancel.
    [[nodiscard]] virtual bool AskDownloadName(std::string& name) = 0;
    virtual void ShowOpenFailure(const std::string& text) = 0;
};

// The prompt the retrieve uses (not owned); null for none.
void SetTransferPrompt(TransferPrompt* prompt);
[[nodiscard]] TransferPrompt* GetTransferPrompt();

}  // namespace zl::engine
