/*
 * Passes the retrieve's name question and its failure text on to ready-made dialogs, keeping no
 * state.
 */
#include "engine/prompts/dialog_transfer_prompt.h"

#include "framework/filedialogs/download_file_name.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/message_box.h"

namespace zl::engine {

bool DialogTransferPrompt::AskDownloadName(std::string& name)
{
    // `name` goes by address, so the caller's string is changed in place.
    return fw::GetDownloadFileName(true, &name, {}, {}, {}, nullptr);
}

void DialogTransferPrompt::ShowOpenFailure(const std::string& text)
{
    ui::AfxMessageBox(text, ui::MB_OK);
}

}  // namespace zl::engine
