/*
 * Turns point sizes into pixel heights, chooses a fixed-pitch font, holds the wait cursor for a
 * scope and marks a menu's default item. The pieces do not call each other and keep no state here.
 * The cursor guard and the menu function act on Qt's own objects.
 */
#include "framework/textview/text_view_helpers.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command.h"

#include <QAction>
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>

#include <algorithm>

namespace zl::fw {

int PointSizeToHeight(int points)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const int dpi = screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
    // At 96 dots per inch 10 points give -(960 / 72) = -13; the fraction is dropped before the
    // sign is applied.
    return -(points * dpi / 72);
}

QFont CourierNewFont(int pixels)
{
    const QString face = QStringLiteral("Courier New");
    const QStringList families = QFontDatabase::families();
    QFont font = families.contains(face, Qt::CaseInsensitive)
                     ? QFont(face)
                     : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // The view lays its text out in cells: a desktop monospace face that the font system does
    // not know as fixed-pitch gives way to one it does.
    if (!QFontInfo(font).fixedPitch()) {
        const auto fixed = std::find_if(
            families.begin(), families.end(),
            [](const QString& family) { return QFontDatabase::isFixedPitch(family); });
        if (fixed != families.end())
            font = QFont(*fixed);
    }
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    // Qt needs a pixel size above zero. The negative result of PointSizeToHeight would end up as 1
    // here, so callers pass its magnitude.
    font.setPixelSize(std::max(pixels, 1));
    return font;
}

CWaitCursorGuard::CWaitCursorGuard()
{
    // Qt keeps override cursors on a stack, so guards may nest as long as each one is undone once.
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
        // Without MFS_CHECKED an existing check mark stays as it is.
        if ((state & ui::MFS_CHECKED) != 0) {
            action->setCheckable(true);
            action->setChecked(true);
        }
        menu->setDefaultAction(action);
        return;
    }
}

}  // namespace zl::fw
