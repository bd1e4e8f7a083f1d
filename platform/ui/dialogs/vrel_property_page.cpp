#include "platform/ui/dialogs/vrel_property_page.h"

namespace zl::ui {

CVrelPropertyPage::CVrelPropertyPage(unsigned templateId, HINSTANCE module)
    : PropertyPage(templateId, module)
{
}

CVrelPropertyPage::CVrelPropertyPage(DialogTemplate build, unsigned templateId)
    : PropertyPage(build, templateId)
{
}

const VrelRuntimeClass& CVrelPropertyPage::RuntimeClass()
{
    static const VrelRuntimeClass cls{"CVrelPropertyPage", nullptr, nullptr};
    return cls;
}

bool CVrelPropertyPage::OnApply()
{
    UpdatePageData();
    return true;
}

}  // namespace zl::ui
