#pragma once

// The wizard page that shows the model chosen on the selection page and picks the serial port
// for it. The owner reads the chosen port after the wizard.

#include "platform/ui/dialogs/vrel_wizard_page.h"

#include <string>

namespace zl::dialing {

class CWizModemPort : public ui::CVrelWizardPage {
public:
    CWizModemPort();

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }

    void DoDataExchange(ui::DataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnWizardFinish() override;

    [[nodiscard]] const std::string& Port() const { return m_port; }

private:
    void TakePort();

    std::string m_modelName;
    std::string m_port;
};

}  // namespace zl::dialing
