#pragma once

// The maker's wizard sheet: its pages are CVrelWizardPage objects; a finished wizard gives 1.

#include "platform/ui/dialogs/property_sheet.h"

namespace zl::ui {

class CVrelWizardSheet : public PropertySheet {
public:
    explicit CVrelWizardSheet(std::string caption, QWidget* parent = nullptr, int startPage = 0)
        : PropertySheet(std::move(caption), parent, PSH_WIZARD, startPage)
    {
    }
};

}  // namespace zl::ui
