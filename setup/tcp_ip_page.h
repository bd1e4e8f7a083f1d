#pragma once

// What the three TCP/IP pages share: the record's TCP/IP settings and the check of an address
// typed into one of their edits.

#include "setup/setup_info.h"
#include "setup/setup_wizard_page.h"

namespace zl::setup {

class TcpIpPage : public SetupWizardPage {
public:
    TcpIpPage(unsigned dialogId, TcpIpSettings* settings);

    bool OnInitDialog() override;

protected:
    // The edit's text; false, with a message and the focus on it, when the text is not empty
    // and no IPv4 address. `hint` is the start of an address the page proposed for the user to
    // complete: left as it is, the field is empty.
    [[nodiscard]] bool ReadAddress(int id, std::string& address, std::string_view hint = {});

    TcpIpSettings* m_settings;
    // The start of an address the page proposed; empty when it proposed none.
    std::string m_hint;
};

}  // namespace zl::setup
