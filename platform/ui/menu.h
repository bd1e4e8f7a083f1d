#pragma once

// Menus by command id, popup menus through a service that tests can script, and
// accelerators.

#include <QKeySequence>
#include <QPoint>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class QMenu;
class QAction;
class QWidget;

namespace zl::ui {

class CommandRouter;
class Window;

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

// Adds a command item carrying `id`.
QAction* AddMenuItem(QMenu* menu, unsigned id, std::string_view text);
// A menu of `items`. With a router, choosing an item executes its command and the items
// are updated by the router each time the menu opens.
QMenu* BuildMenu(QWidget* parent, const std::vector<MenuItem>& items,
                 const CommandRouter* router = nullptr);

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

struct Accelerator {
    QKeySequence key;
    unsigned id;
};

// Each key of `table`, pressed in `window`, runs `dispatch` with its command id.
void InstallAccelerators(QWidget* window, const std::vector<Accelerator>& table,
                         std::function<void(unsigned id)> dispatch);

}  // namespace zl::ui
