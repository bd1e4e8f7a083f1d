#pragma once

// The Directory Name dialog of Change Folder and New Folder: a folder name, with the last five
// names given to the same command.

#include "platform/ui/dialogs/dialog.h"

#include <string>

namespace zl::browser {

class DirNameDlg : public zl::ui::Dialog {
public:
    // `text` is the caller's; it holds the name typed after IDOK.
    DirNameDlg(QWidget* parent, bool change, std::string* text);

    void DoDataExchange(zl::ui::DataExchange* dx) override;

    bool m_bChange;
    std::string m_strPrompt;

private:
    std::string* m_pText;
};

}  // namespace zl::browser
