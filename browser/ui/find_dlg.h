#pragma once

// The Find dialog that searches the cached folder tree: the text (with the last five looked
// for), whether folder names, file names or both are searched, and whole strings only.

#include "platform/ui/dialogs/dialog.h"

#include <cstdint>
#include <string>

namespace zl::browser {

class FindDlg : public zl::ui::Dialog {
public:
    // The caller's find flags.
    enum FindFlag : std::uint32_t { findFolders = 1, findFiles = 2, findWholeString = 4 };

    // `text` and `flags` are the caller's; they hold what was chosen after IDOK.
    FindDlg(QWidget* parent, std::string* text, std::uint32_t* flags);

    void DoDataExchange(zl::ui::DataExchange* dx) override;
    bool OnCommand(unsigned code, unsigned id) override;

private:
    // "&Find Next" needs something to look at.
    void EnableFindNext();

    std::string* m_pText;
    std::uint32_t* m_pFlags;
};

}  // namespace zl::browser
