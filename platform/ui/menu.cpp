/*
 * Builds Qt menus from MenuItem trees and ties their actions to command ids. BuildMenu hands the
 * tree to AddItems, which connects the actions to the router when one is given. TrackPopupMenu
 * takes the id that the popup service answers and passes it to the owner window. PopupMenus and
 * SetPopupMenuService share the pointer behind Current(), where null stands for the built-in
 * service.
 */
#include "platform/ui/menu.h"

#include "platform/ui/command.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/window.h"

#include <QMenu>
#include <QPointer>
#include <QShortcut>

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

// The connections keep `router` as a plain pointer, so it must outlive the menu. Each sub-menu
// gets its own aboutToShow connection through the recursion, so its items are updated when it
// opens itself, not when its parent does.
void AddItems(QMenu* menu, const std::vector<MenuItem>& items, const CommandRouter* router)
{
    for (const MenuItem& item : items) {
        // Sub-items are tested first: an item that has them becomes a sub-menu whatever its id.
        // {0, ""} gives a separator, while {0, "Text"} is still an action, with id 0.
        if (!item.popup.empty()) {
            QMenu* sub = menu->addMenu(QString::fromStdString(item.text));
            AddItems(sub, item.popup, router);
        } else if (item.id == 0 && item.text.empty()) {
            menu->addSeparator();
        } else {
            QAction* action = AddMenuItem(menu, item.id, item.text);
            if (router != nullptr) {
                const unsigned id = item.id;
                QObject::connect(action, &QAction::triggered, menu,
                                 [router, id] { router->Execute(id); });
            }
        }
    }
    if (router != nullptr) {
        QObject::connect(menu, &QMenu::aboutToShow, menu, [menu, router] {
            const QList<QAction*> actions = menu->actions();
            router->UpdateActions({actions.begin(), actions.end()});
        });
    }
}

}  // namespace

QAction* AddMenuItem(QMenu* menu, unsigned id, std::string_view text)
{
    QAction* action =
        menu->addAction(ToQString(text));
    SetCommandId(action, id);
    return action;
}

QMenu* BuildMenu(QWidget* parent, const std::vector<MenuItem>& items, const CommandRouter* router)
{
    auto* menu = new QMenu(parent);
    AddItems(menu, items, router);
    return menu;
}

PopupMenuService& PopupMenus()
{
    static LinuxPopupMenus native;
    return Current() != nullptr ? *Current() : native;
}

PopupMenuService* SetPopupMenuService(PopupMenuService* service)
{
    // Nothing is deleted here: the caller keeps ownership, and installing the returned pointer
    // again restores the former state.
    return std::exchange(Current(), service);
}

unsigned TrackPopupMenu(QMenu& menu, QPoint screenPos, Window* owner,
                        const std::function<void()>& onClosed)
{
    // The owner's window may go while the menu runs: its command then goes nowhere.
    const QPointer<QWidget> window = owner != nullptr ? owner->GetSafeHwnd() : nullptr;
    // Noted before the menu runs, because a null `window` afterwards could also mean an owner that
    // never had one. Such an owner still gets its command.
    const bool hadWindow = window != nullptr;
    const unsigned id = PopupMenus().Choose(menu, screenPos);
    if (id != 0 && owner != nullptr && (window || !hadWindow))
        owner->OnCommand(0, id);
    if (onClosed)
        onClosed();
    return id;
}

void InstallAccelerators(QWidget* window, const std::vector<Accelerator>& table,
                         std::function<void(unsigned id)> dispatch)
{
    // All shortcuts share one copy of `dispatch`, which lives as long as a connection holds it.
    auto shared = std::make_shared<std::function<void(unsigned)>>(std::move(dispatch));
    for (const Accelerator& entry : table) {
        auto* shortcut = new QShortcut(entry.key, window);
        shortcut->setContext(Qt::WindowShortcut);
        const unsigned id = entry.id;
        QObject::connect(shortcut, &QShortcut::activated, window, [shared, id] { (*shared)(id); });
    }
}

}  // namespace zl::ui
