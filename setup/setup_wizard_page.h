#pragma once

// What every page of the setup wizard shares: its dialog in the library's module, the wizard
// picture at its left edge (all pages but the custom one), the title font, message boxes owned
// by the page and the sheet's buttons.

#include "platform/ui/dialogs/vrel_wizard_page.h"

#include <string_view>

namespace zl::setup {

class SetupWizardPage : public zl::ui::CVrelWizardPage {
public:
    explicit SetupWizardPage(unsigned dialogId, bool withPicture = true);

protected:
    // Sets the title font on the page's title.
    void SetTitleFont();
    int Message(std::string_view text, std::string_view caption, unsigned type);
    // A control's text; "" when the page has no such control.
    [[nodiscard]] std::string ControlText(int id) const;
    void SetControlText(int id, std::string_view text);
};

}  // namespace zl::setup
