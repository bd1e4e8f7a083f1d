#pragma once

// Menus by command id, menus and menu bars built from the resources of a module, popup menus
// through a service that tests can script, and accelerators.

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

using MenuItem = zl::MenuItem;
using zl::MenuTemplate;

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

// A copy of menu `id` of `module` (nullptr: the program's), for a frame's bar or for editing;
// empty when there is none.
[[nodiscard]] MenuTemplate LoadMenuTemplate(HINSTANCE module, unsigned id);
// Inserts `item` before the item `beforeId` of `items` (or at the end); removes every item
// `id`. Both look into the given level only.
void InsertMenuItemBefore(std::vector<MenuItem>& items, unsigned beforeId, MenuItem item);
void RemoveMenuItem(std::vector<MenuItem>& items, unsigned id);

// Menu `id` of `module` as a menu of its items (a menu resource's sub-menus become the menu's
// sub-menus, in order); null when the module has no such menu. The menu belongs to `parent`.
QMenu* LoadMenu(QWidget* parent, HINSTANCE module, unsigned id,
                const CommandRouter* router = nullptr);
// The sub-menu at `index` of `menu`'s items, or null.
[[nodiscard]] QMenu* GetSubMenu(const QMenu* menu, int index);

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
// `onClosed` runs, unless the owner's window went meanwhile. Returns the id chosen, 0 when
// none was. A menu must not be a child of a window that may go while it runs.
unsigned TrackPopupMenu(QMenu& menu, QPoint screenPos, Window* owner,
                        const std::function<void()>& onClosed = {});

// Shows a popup menu whose commands go along `router`: its items (those of its sub-menus too)
// are enabled as the router says before it shows, and the chosen command runs along the
// route. Returns the id chosen, 0 when none was.
unsigned TrackPopupMenu(QMenu& menu, QPoint screenPos, const CommandRouter& router);

struct Accelerator {
    QKeySequence key;
    unsigned id;
};

// Each key of `table`, pressed in `window`, runs `dispatch` with its command id.
void InstallAccelerators(QWidget* window, const std::vector<Accelerator>& table,
                         std::function<void(unsigned id)> dispatch);

}  // namespace zl::ui
