#pragma once

// Where a dialog's or page's controls come from: a template id in a resource module, or a
// builder function given directly.

#include "platform/module/module.h"

namespace zl::ui {

struct TemplateRef {
    unsigned id = 0;
    HINSTANCE module = nullptr;  // nullptr: the program's own module
    DialogTemplate build = nullptr;

    // The builder: the one given, else the template registered under `id`; nullptr if none.
    [[nodiscard]] DialogTemplate Resolve() const
    {
        if (build != nullptr || id == 0)
            return build;
        return FindDialogTemplate(module != nullptr ? module : ProgramModule(), id);
    }
};

}  // namespace zl::ui
