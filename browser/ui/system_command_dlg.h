#pragma once

// The System Command dialog: a raw SITE command for the host, with the last five sent.

#include "platform/ui/dialogs/dialog.h"

#include <string>

namespace zl::browser {

class SystemCommandDlg : public zl::ui::Dialog {
public:
    // `text` is the caller's; it holds the command typed after IDOK.
    SystemCommandDlg(QWidget* parent, std::string* text);

    void DoDataExchange(zl::ui::DataExchange* dx) override;

private:
    std::string* m_pText;
};

}  // namespace zl::browser
