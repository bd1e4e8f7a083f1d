#pragma once

// The wizard page that picks a modem model from the modem database: the manufacturers, and
// the models of the chosen one. The owner reads the chosen model id after the wizard.

#include "platform/ui/dialogs/vrel_wizard_page.h"

#include <cstdint>
#include <string>

namespace zl::dialing {

class CWizModemSelection : public ui::CVrelWizardPage {
public:
    // `prompt`, when given, replaces the page's text.
    explicit CWizModemSelection(const char* prompt = nullptr);

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }

    bool OnInitDialog() override;
    // Without a model to choose (no modem database), the wizard cannot go on.
    bool OnSetActive() override;
    void UpdateModemListbox();

    [[nodiscard]] std::uint16_t ModelId() const { return m_modelId; }

private:
    void OnSelchangeModem();

    std::uint16_t m_modelId = 0;
    std::string m_prompt;
    bool m_hasPrompt = false;
};

}  // namespace zl::dialing
