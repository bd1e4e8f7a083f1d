#pragma once

// Menus by command id, built from menu resources; popup menus through a service that tests
// can script; and accelerators.

#include "platform/module/menu_resource.h"
#include "platform/module/module.h"

#include <QKeySequence>
#include <QPoint>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QMenuBar;
class QAction;
class QWidget;

namespace zl::ui {

class CmdUI;
class CommandRouter;
class Window;

using zl::MenuItem;
using zl::MenuResource;

// What the items of a built menu do: `execute` runs a chosen command, `update` sets an item
// each time its menu opens, `hover` follows the item under the mouse or keyboard. Each may
// be empty.
struct MenuCommands {
    std::function<void(unsigned id)> execute;
    std::function<void(CmdUI& ui)> update;
    std::function<void(unsigned id)> hover;
};

// Adds a command item carrying `id`.
QAction* AddMenuItem(QMenu* menu, unsigned id, std::string_view text);
// A menu of `items`. With a router, choosing an item executes its command and the items
// are updated by the router each time the menu opens.
QMenu* BuildMenu(QWidget* parent, const std::vector<MenuItem>& items,
                 const CommandRouter* router = nullptr);
QMenu* BuildMenu(QWidget* parent, const std::vector<MenuItem>& items, const MenuCommands& commands);
// Fills `bar` with one menu for each sub-menu of `items` (what it held before goes).
void BuildMenuBar(QMenuBar* bar, const std::vector<MenuItem>& items, const MenuCommands& commands);

// A copy of menu resource `id` of `module` (nullptr: the program's); empty when there is none.
[[nodiscard]] MenuResource LoadMenu(HINSTANCE module, unsigned id);
// The sub-menu of `menu` whose text, without its '&', is `name`; nullptr when none.
[[nodiscard]] const MenuItem* FindSubMenu(const MenuResource& menu, std::string_view name);
// Inserts `item` before the item `beforeId` of `items` (or at the end); removes every item
// `id`. Both look into the given level only.
void InsertMenuItemBefore(std::vector<MenuItem>& items, unsigned beforeId, MenuItem item);
void RemoveMenuItem(std::vector<MenuItem>& items, unsigned id);

class PopupMenuService {
public:
    virtual ~PopupMenuService() = default;
    // Shows `menu` at `screenPos` and answers the id chosen, 0 when none was.
    virtual unsigned Choose(QMenu& menu, QPoint screenPos) = 0;
};

[[nodiscard]] PopupMenuService& PopupMenus();
// Installs `service` (nullptr: the Linux one) and returns the one it replaces.
PopupMenuService* SetPopupMenuService(PopupMenuService* service);

// Shows a popup menu for `owner`: the chosen command reaches owner->OnCommand(0, id) before
// `onClosed` runs. Returns the id chosen, 0 when none was.
unsigned TrackPopupMenu(QMenu& menu, QPoint screenPos, Window* owner,
                        const std::function<void()>& onClosed = {});

struct Accelerator {
    QKeySequence key;
    unsigned id;
};

// Each key of `table`, pressed in `window`, runs `dispatch` with its command id.
void InstallAccelerators(QWidget* window, const std::vector<Accelerator>& table,
                         std::function<void(unsigned id)> dispatch);

}  // namespace zl::ui
