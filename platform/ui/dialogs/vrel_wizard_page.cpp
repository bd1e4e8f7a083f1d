#include "platform/ui/dialogs/vrel_wizard_page.h"

#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/bitmaps.h"

#include <QLabel>

namespace zl::ui {

CVrelWizardPage::CVrelWizardPage(unsigned templateId, HINSTANCE module, unsigned bitmapId,
                                 int pictureId)
    : CVrelPropertyPage(templateId, module),
      m_module(module),
      m_bitmapId(bitmapId),
      m_pictureId(pictureId)
{
}

CVrelWizardPage::CVrelWizardPage(DialogTemplate build, unsigned templateId, HINSTANCE module,
                                 unsigned bitmapId, int pictureId)
    : CVrelPropertyPage(build, templateId),
      m_module(module),
      m_bitmapId(bitmapId),
      m_pictureId(pictureId)
{
}

const VrelRuntimeClass& CVrelWizardPage::RuntimeClass()
{
    static const VrelRuntimeClass cls{"CVrelWizardPage", &CVrelPropertyPage::RuntimeClass(),
                                      nullptr};
    return cls;
}

bool CVrelWizardPage::OnInitDialog()
{
    if (m_bitmapId != 0 && m_pictureId != 0) {
        if (auto* picture = GetDlgItem<QLabel>(m_pictureId))
            picture->setPixmap(LoadBitmap(m_module, m_bitmapId));
    }
    return CVrelPropertyPage::OnInitDialog();
}

bool CVrelWizardPage::OnSetActive()
{
    if (PropertySheet* sheet = GetSheet()) {
        const int index = sheet->GetPageIndex(this);
        const bool last = index == sheet->GetPageCount() - 1;
        sheet->SetWizardButtons((index > 0 ? PSWIZB_BACK : 0u) |
                                (last ? PSWIZB_FINISH : PSWIZB_NEXT));
    }
    return CVrelPropertyPage::OnSetActive();
}

}  // namespace zl::ui
