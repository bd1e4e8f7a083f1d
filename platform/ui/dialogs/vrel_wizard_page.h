#pragma once

// The maker's wizard page: a property page of a CVrelWizardSheet with a picture, a bitmap of
// its module shown in one of its static controls (bitmap 0 or control 0: no picture). Shown, it
// offers Back except on the first page and Finish on the last.

#include "platform/ui/dialogs/vrel_property_page.h"

namespace zl::ui {

class CVrelWizardPage : public CVrelPropertyPage {
public:
    CVrelWizardPage(unsigned templateId, HINSTANCE module, unsigned bitmapId, int pictureId);
    CVrelWizardPage(DialogTemplate build, unsigned templateId, HINSTANCE module, unsigned bitmapId,
                    int pictureId);

    [[nodiscard]] static const VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }

    bool OnInitDialog() override;
    bool OnSetActive() override;

private:
    HINSTANCE m_module;
    unsigned m_bitmapId;
    int m_pictureId;
};

}  // namespace zl::ui
