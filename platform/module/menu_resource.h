#pragma once

// The plain data of menu resources and accelerator tables, which modules hold beside their
// strings and dialog templates. Widgets are made from them in platform/ui.

#include <string>
#include <utility>
#include <vector>

namespace zl {

// A menu item: a command (id and text), a separator (no id, no text) or a sub-menu.
struct MenuItem {
    MenuItem() = default;
    MenuItem(unsigned itemId, std::string itemText, std::vector<MenuItem> items = {})
        : id(itemId), text(std::move(itemText)), popup(std::move(items))
    {
    }

    unsigned id = 0;
    std::string text;
    std::vector<MenuItem> popup;
};

using MenuResource = std::vector<MenuItem>;

// One accelerator: a key in the portable text of a key sequence ("Ctrl+A", "Shift+Insert")
// and the command it gives.
struct ACCEL {
    std::string key;
    unsigned cmd = 0;
};

using AcceleratorResource = std::vector<ACCEL>;

}  // namespace zl
