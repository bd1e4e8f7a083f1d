/*
 * Builds tool-bar buttons as Qt actions that carry a command id, and hands each action to the
 * owner frame, which routes it. An event filter on the buttons asks the owner for a tip at the
 * moment one is to be shown. Positions count every action of the bar, separators included.
 */
#include "framework/bars/dc_tool_bar.h"

#include "platform/ui/controls/qt_text.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/docview/frame_wnd.h"

#include <QAction>
#include <QHelpEvent>
#include <QToolTip>

#include <vector>

namespace zl::fw {

DCToolBar::DCToolBar(const QString& name, QWidget* parent, zl::ui::CFrameWnd* owner)
    : QToolBar(name, parent), m_owner(owner)
{
    setAllowedAreas(Qt::AllToolBarAreas);
}

DCToolBar::~DCToolBar() = default;

void DCToolBar::AddButton(unsigned id, const QPixmap& image, const QString& text)
{
    if (id == 0) {
        addSeparator();
        return;
    }
    // Without a text the button shows its number: command 57 reads "57".
    QAction* action = addAction(text.isEmpty() ? QString::number(id) : text);
    zl::ui::SetCommandId(action, id);
    if (!image.isNull())
        action->setIcon(QIcon(image));
    if (m_owner != nullptr)
        m_owner->RouteAction(action);
    if (QWidget* button = widgetForAction(action))
        button->installEventFilter(this);
}

bool DCToolBar::RemoveButton(int index)
{
    const QList<QAction*> all = actions();
    if (index < 0 || index >= all.size())
        return false;
    QAction* action = all[index];
    // removeAction only takes the action off the bar, so it is deleted as well. Later buttons move
    // down by one index.
    removeAction(action);
    delete action;
    return true;
}

int DCToolBar::CommandToIndex(unsigned id) const
{
    const QList<QAction*> all = actions();
    for (int i = 0; i < all.size(); ++i) {
        // Separators are skipped but counted: in a bar of 10, 0, 20, command 20 has index 2.
        if (!all[i]->isSeparator() && zl::ui::CommandIdOf(all[i]) == id)
            return i;
    }
    return -1;
}

std::vector<unsigned> DCToolBar::ButtonIds() const
{
    std::vector<unsigned> ids;
    for (QAction* action : actions())
        ids.push_back(action->isSeparator() ? 0 : zl::ui::CommandIdOf(action));
    return ids;
}

bool DCToolBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || m_owner == nullptr)
        return QToolBar::eventFilter(watched, event);
    for (QAction* action : actions()) {
        if (widgetForAction(action) != watched)
            continue;
        std::string tip;
        // With no tip from the owner, the event goes on to the base class and Qt shows its usual
        // one.
        if (!m_owner->OnToolTipText(zl::ui::CommandIdOf(action), tip) || tip.empty())
            break;  // the button's own text
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), zl::ui::ToQString(tip),
                           widgetForAction(action));
        return true;
    }
    return QToolBar::eventFilter(watched, event);
}

}  // namespace zl::fw
