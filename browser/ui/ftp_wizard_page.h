#pragma once

// The FTP Wizard's one page: the URL of a site or file.

#include "framework/propsht/wizard_page.h"

#include <string>

namespace zl::browser {

class CFtpWizardPage : public fw::CWizardPage {
public:
    CFtpWizardPage();

    void DoDataExchange(zl::ui::DataExchange* dx) override;
    bool OnInitDialog() override;

    // The URL typed; read by the caller after the wizard.
    std::string m_strURL;
};

}  // namespace zl::browser
