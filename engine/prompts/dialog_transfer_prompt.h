#pragma once

// The retrieve's prompts as the program shows them: the download Save As (in the download
// folder, the name cleaned, replacing confirmed when the user asks for it) and a message box.
// The program plugs one in with SetTransferPrompt.

#include "engine/transfer_prompt.h"

namespace zl::engine {

class DialogTransferPrompt : public TransferPrompt {
public:
    bool AskDownloadName(std::string& name) override;
    void ShowOpenFailure(const std::string& text) override;
};

}  // namespace zl::engine
