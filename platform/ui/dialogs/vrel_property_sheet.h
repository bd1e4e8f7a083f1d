#pragma once

// The maker's property sheet: a tabbed sheet of the layer with a caption, a parent (nullptr:
// none) and a first page. Pages can be added, inserted and removed with or without its window.

#include "platform/ui/dialogs/property_sheet.h"

namespace zl::ui {

class CVrelPropertySheet : public PropertySheet {
public:
    explicit CVrelPropertySheet(std::string caption, QWidget* parent = nullptr, int startPage = 0)
        : PropertySheet(std::move(caption), parent, 0, startPage)
    {
    }
};

}  // namespace zl::ui
