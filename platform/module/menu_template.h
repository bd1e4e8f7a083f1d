#pragma once

// A menu resource: items described by command ids and texts. A command item has an id and a
// text, a separator neither, and a sub-menu a text and items of its own. A menu that shows
// as a bar or a set of context menus holds only sub-menus at its top level. A text may carry
// its key after a tab ("&Paste\tCtrl+V").

#include <string>
#include <vector>

namespace zl {

struct MenuItem {
    MenuItem() = default;
    MenuItem(unsigned itemId, std::string itemText, std::vector<MenuItem> items = {})
        : id(itemId), text(std::move(itemText)), popup(std::move(items))
    {
    }
    // A sub-menu.
    MenuItem(std::string itemText, std::vector<MenuItem> items)
        : text(std::move(itemText)), popup(std::move(items))
    {
    }

    unsigned id = 0;
    std::string text;
    std::vector<MenuItem> popup;
};

using MenuTemplate = std::vector<MenuItem>;

}  // namespace zl
