#include "platform/ui/dialogs/property_page.h"

namespace zl::ui {

PropertyPage::PropertyPage(unsigned templateId, HINSTANCE module)
    : PageWindow({templateId, module, nullptr})
{
}

PropertyPage::PropertyPage(DialogTemplate build, unsigned templateId)
    : PageWindow({templateId, nullptr, build})
{
}

bool PropertyPage::OnSetActive()
{
    return true;
}

bool PropertyPage::OnKillActive()
{
    return UpdateData(true);
}

bool PropertyPage::OnApply()
{
    OnOK();
    return true;
}

void PropertyPage::OnOK()
{
}

void PropertyPage::OnReset()
{
    OnCancel();
}

void PropertyPage::OnCancel()
{
}

bool PropertyPage::OnQueryCancel()
{
    return true;
}

long PropertyPage::OnWizardBack()
{
    return 0;
}

long PropertyPage::OnWizardNext()
{
    return 0;
}

bool PropertyPage::OnWizardFinish()
{
    return true;
}

void PropertyPage::OnHelp()
{
}

long PropertyPage::OnNotify(PropertySheet&, int code)
{
    switch (code) {
    case PSN_SETACTIVE: return OnSetActive() ? 0 : -1;
    case PSN_KILLACTIVE: return OnKillActive() ? 0 : 1;
    case PSN_APPLY: return OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE;
    case PSN_RESET: OnReset(); return 0;
    case PSN_QUERYCANCEL: return OnQueryCancel() ? 0 : 1;
    case PSN_WIZBACK: return OnWizardBack();
    case PSN_WIZNEXT: return OnWizardNext();
    case PSN_WIZFINISH: return OnWizardFinish() ? 0 : 1;
    case PSN_HELP: OnHelp(); return 0;
    default: return 0;
    }
}

}  // namespace zl::ui
