/*
 * Gives the setup's pages their common construction and a forgiving access to controls by id:
 * where a page lacks the control, reading gives an empty text and writing does nothing.
 */
#include "setup/setup_wizard_page.h"

#include "platform/ui/controls/window_text.h"
#include "platform/ui/services/message_box.h"
#include "setup/setup_bitmaps.h"
#include "setup/setup_environment.h"
#include "setup/setup_resources.h"
#include "setup/title_font.h"

#include <QWidget>

namespace zl::setup {

namespace {

// Runs while the base's arguments are evaluated, so the bitmaps are registered before
// CVrelWizardPage receives the id of one. 0 stands for no picture.
unsigned PictureOf(bool withPicture)
{
    // The pictures are drawn on first use, once the application object exists.
    RegisterSetupBitmaps();
    return withPicture ? kBmpWizard : 0;
}

}  // namespace

SetupWizardPage::SetupWizardPage(unsigned dialogId, bool withPicture)
    : CVrelWizardPage(dialogId, GetModuleInstance(), PictureOf(withPicture),
                      withPicture ? kIdcPicture : 0)
{
}

void SetupWizardPage::SetTitleFont()
{
    if (QWidget* title = GetDlgItem(kIdcTitle))
        title->setFont(TitleFont());
}

int SetupWizardPage::Message(std::string_view text, std::string_view caption, unsigned type)
{
    return zl::ui::MessageBox(GetSafeHwnd(), text, caption, type);
}

// An empty result can mean an empty control or none at all.
std::string SetupWizardPage::ControlText(int id) const
{
    QWidget* control = GetDlgItem(id);
    return control != nullptr ? zl::ui::GetWindowText(control) : std::string();
}

void SetupWizardPage::SetControlText(int id, std::string_view text)
{
    if (QWidget* control = GetDlgItem(id))
        zl::ui::SetWindowText(control, text);
}

}  // namespace zl::setup
