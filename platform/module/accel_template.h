#pragma once

// An accelerator table as a module holds it beside its menus: each key in the portable text
// of a key sequence ("Ctrl+A", "Shift+Ins") and the command it gives.

#include <string>
#include <vector>

namespace zl {

struct ACCEL {
    std::string key;
    unsigned cmd = 0;
};

using AcceleratorTemplate = std::vector<ACCEL>;

}  // namespace zl
