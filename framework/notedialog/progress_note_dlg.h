#pragma once

// The modeless note shown while a site is saved to the Wayfile: the resource library's note
// with the item's name in its text. It is up as long as the object lives.

#include "platform/ui/dialogs/dialog.h"

#include <string>

namespace zl::fw {

class CProgressNoteDlg : public zl::ui::Dialog {
public:
    explicit CProgressNoteDlg(std::string itemName);
    ~CProgressNoteDlg() override;

    bool OnInitDialog() override;

    std::string m_strNoteItem;
};

}  // namespace zl::fw
