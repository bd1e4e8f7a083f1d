#include "framework/textview/text_view_helpers.h"

#include "platform/ui/command.h"
#include "platform/ui/win_codes.h"

#include <QAction>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

namespace zl::fw {

int PointSizeToHeight(int points)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
    return -(points * dpi / 72);
}

CWaitCursorGuard::CWaitCursorGuard()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

CWaitCursorGuard::~CWaitCursorGuard()
{
    QApplication::restoreOverrideCursor();
}

void SetMenuItemDefault(QMenu* menu, unsigned id, unsigned state)
{
    if (menu == nullptr)
        return;
    for (QAction* action : menu->actions()) {
        if (ui::CommandIdOf(action) != id)
            continue;
        action->setEnabled((state & ui::MFS_GRAYED) == 0);
        if ((state & ui::MFS_CHECKED) != 0) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        menu->setDefaultAction(action);
        return;
    }
}

}  // namespace zl::fw
