/*
 * Builds menus, menu bars and popups from MenuItem trees and routes choices by command id. The
 * BuildMenu overloads and BuildMenuBar end in AddItems, which connects the callbacks of a
 * MenuCommands; a router is first wrapped into such callbacks by RouterCommands. Popups run
 * through the service behind Current(), and the TrackPopupMenu overloads then send the chosen id
 * to an owner window or along a router.
 */
#include "platform/ui/services/menu.h"

#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/window.h"
#include "platform/ui/docview/command.h"

#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QShortcut>

#include <algorithm>

#include <memory>

#include <utility>

namespace zl::ui {

namespace {

class LinuxPopupMenus : public PopupMenuService {
public:
    unsigned Choose(QMenu& menu, QPoint screenPos) override
    {
        return CommandIdOf(menu.exec(screenPos));
    }
};

PopupMenuService*& Current()
{
    static PopupMenuService* service = nullptr;
    return service;
}

// The connections copy the callbacks, so `commands` itself may go after the build, but whatever
// the callbacks point to must outlive the menu. An empty callback gets no connection.
void AddItems(QMenu* menu, const std::vector<MenuItem>& items, const MenuCommands& commands)
{
    for (const MenuItem& item : items) {
        // An item with sub-items becomes a sub-menu and its own id is not used. Without sub-items,
        // only id 0 together with an empty text makes a separator.
        if (!item.popup.empty()) {
            QMenu* sub = menu->addMenu(ToQString(item.text));
            AddItems(sub, item.popup, commands);
        } else if (item.id == 0 && item.text.empty()) {
            menu->addSeparator();
        } else {
            QAction* action = AddMenuItem(menu, item.id, item.text);
            if (commands.execute) {
                const unsigned id = item.id;
                QObject::connect(action, &QAction::triggered, menu,
                                 [execute = commands.execute, id] { execute(id); });
            }
        }
    }
    if (commands.update) {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, update = commands.update] {
            for (QAction* action : menu->actions()) {
                // Actions without a command id have nothing the callback could update by id, so
                // they are passed over.
                if (CommandIdOf(action) == 0)
                    continue;
                ActionCmdUI ui(action);
                update(ui);
            }
        });
    }
    // Unlike `update`, this is not filtered, so the callback must accept id 0.
    if (commands.hover) {
        QObject::connect(menu, &QMenu::hovered, menu,
                         [hover = commands.hover](QAction* action) { hover(CommandIdOf(action)); });
    }
}

// A null router gives empty callbacks, so AddItems connects nothing. Otherwise the router is held
// as a plain pointer and must outlive the menus.
MenuCommands RouterCommands(const CommandRouter* router)
{
    if (router == nullptr)
        return {};
    return {[router](unsigned id) { router->Execute(id); },
            [router](CmdUI& ui) { router->Update(ui); },
            {}};
}

// Walks the sub-menus at once instead of waiting for each to open, so it also serves menus that
// were built without an update callback.
void UpdateItems(const QMenu& menu, const CommandRouter& router)
{
    const QList<QAction*> actions = menu.actions();
    router.UpdateActions({actions.begin(), actions.end()});
    for (const QAction* action : actions) {
        if (action->menu() != nullptr)
            UpdateItems(*action->menu(), router);
    }
}

}  // namespace

QAction* AddMenuItem(QMenu* menu, unsigned id, std::string_view text)
{
    QAction* action = menu->addAction(ToQString(text));
    SetCommandId(action, id);
    return action;
}

QMenu* BuildMenu(QWidget* parent, const std::vector<MenuItem>& items, const CommandRouter* router)
{
    return BuildMenu(parent, items, RouterCommands(router));
}

QMenu* BuildMenu(QWidget* parent, const std::vector<MenuItem>& items, const MenuCommands& commands)
{
    auto* menu = new QMenu(parent);
    AddItems(menu, items, commands);
    return menu;
}

void BuildMenuBar(QMenuBar* bar, const std::vector<MenuItem>& items, const MenuCommands& commands)
{
    // clear() removes the actions but does not delete the menus, which are children of the bar.
    // Deferring the deletion lets one of them finish handling an event that led here; nested
    // sub-menus go with their parents.
    for (QMenu* old : bar->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly))
        old->deleteLater();
    bar->clear();
    for (const MenuItem& item : items) {
        // Each top-level item becomes a menu, even one without sub-items, and its id is not used.
        QMenu* menu = bar->addMenu(ToQString(item.text));
        AddItems(menu, item.popup, commands);
    }
}

MenuTemplate LoadMenuTemplate(HINSTANCE module, unsigned id)
{
    // The result is a copy, so editing it leaves the module's template as it was.
    const MenuTemplate* menu = FindMenuTemplate(module != nullptr ? module : ProgramModule(), id);
    return menu != nullptr ? *menu : MenuTemplate();
}

void InsertMenuItemBefore(std::vector<MenuItem>& items, unsigned beforeId, MenuItem item)
{
    // The first match counts. With ids 10, 0, 20, inserting before 20 places the item at index 2;
    // an unknown id gives end(), so the item is appended.
    const auto it = std::find_if(items.begin(), items.end(), [beforeId](const MenuItem& entry) {
        return entry.id == beforeId;
    });
    items.insert(it, std::move(item));
}

void RemoveMenuItem(std::vector<MenuItem>& items, unsigned id)
{
    // Items with sub-items stay even when their id matches, so removing id 0 takes the separators
    // out but keeps the sub-menus.
    std::erase_if(items,
                  [id](const MenuItem& item) { return item.id == id && item.popup.empty(); });
}

QMenu* LoadMenu(QWidget* parent, HINSTANCE module, unsigned id, const CommandRouter* router)
{
    const MenuTemplate* items = FindMenuTemplate(module, id);
    return items != nullptr ? BuildMenu(parent, *items, router) : nullptr;
}

QMenu* GetSubMenu(const QMenu* menu, int index)
{
    // Separators are actions too and count in `index`. A null menu, an index out of range and an
    // item without a sub-menu all give null.
    const QList<QAction*> actions = menu != nullptr ? menu->actions() : QList<QAction*>();
    return index >= 0 && index < actions.size() ? actions[index]->menu() : nullptr;
}

PopupMenuService& PopupMenus()
{
    static LinuxPopupMenus native;
    return Current() != nullptr ? *Current() : native;
}

PopupMenuService* SetPopupMenuService(PopupMenuService* service)
{
    return std::exchange(Current(), service);
}

unsigned TrackPopupMenu(QMenu& menu, QPoint screenPos, Window* owner,
                        const std::function<void()>& onClosed)
{
    // The owner's window may go while the menu runs: its command then goes nowhere.
    const QPointer<QWidget> window = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    // Tells an owner that never had a window, which still gets its command, from one whose window
    // was destroyed while the menu ran, which does not.
    const bool hadWindow = window != nullptr;
    const unsigned id = PopupMenus().Choose(menu, screenPos);
    if (id != 0 && owner != nullptr && (window || !hadWindow))
        owner->OnCommand(0, id);
    if (onClosed)
        onClosed();
    return id;
}

unsigned TrackPopupMenu(QMenu& menu, QPoint screenPos, const CommandRouter& router)
{
    // Must come before Choose, which returns only after the menu has closed.
    UpdateItems(menu, router);
    const unsigned id = PopupMenus().Choose(menu, screenPos);
    if (id != 0)
        router.Execute(id);
    return id;
}

void InstallAccelerators(QWidget* window, const std::vector<Accelerator>& table,
                         std::function<void(unsigned id)> dispatch)
{
    // One copy of `dispatch` serves the whole table. The shortcuts are children of `window`, so
    // they go with it.
    auto shared = std::make_shared<std::function<void(unsigned)>>(std::move(dispatch));
    for (const Accelerator& entry : table) {
        auto* shortcut = new QShortcut(entry.key, window);
        shortcut->setContext(Qt::WindowShortcut);
        const unsigned id = entry.id;
        QObject::connect(shortcut, &QShortcut::activated, window, [shared, id] { (*shared)(id); });
    }
}

}  // namespace zl::ui
