#include "framework/helpdialog/context_help.h"

#include "platform/ui/controls/window.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/services/help_service.h"
#include "platform/ui/services/menu.h"

#include <QApplication>
#include <QGroupBox>
#include <QMenu>

namespace zl::fw {

namespace {

constexpr std::uint32_t kNoHelpIds[2] = {0, 0};

std::string& HelpFilePath()
{
    static std::string path;
    return path;
}

// The window's own controls, as Win32 lists a dialog's child windows: every control and
// static whose nearest control ancestor is the window itself (a group box holds none; the
// edit inside a combo box belongs to the combo box).
bool IsChildControl(const QWidget* widget, const QWidget* owner)
{
    if (!zl::ui::GetClassName(widget).empty() || zl::ui::controlId(widget) != 0) {
        for (const QWidget* up = widget->parentWidget(); up != nullptr && up != owner;
             up = up->parentWidget()) {
            if (qobject_cast<const QGroupBox*>(up) == nullptr &&
                (!zl::ui::GetClassName(up).empty() || zl::ui::controlId(up) != 0))
                return false;
        }
        return true;
    }
    return false;
}

QRect ScreenRect(const QWidget* widget)
{
    return {widget->mapToGlobal(QPoint(0, 0)), widget->size()};
}

}  // namespace

void CContextHelp::Attach(zl::ui::Window* owner)
{
    m_pOwner = owner;
    if (m_pHelpIds == nullptr)
        m_pHelpIds = kNoHelpIds;
}

void CContextHelp::Request(QWidget* control)
{
    QPointer<QWidget> active = QApplication::activeWindow();
    zl::ui::WinHelp(control, HelpFile(), zl::ui::HELP_WM_HELP,
                    reinterpret_cast<std::uintptr_t>(m_pHelpIds));
    if (active)
        active->activateWindow();
}

long CContextHelp::OnHelpInfo(QWidget* control)
{
    Request(control);
    return 0;
}

QWidget* CContextHelp::ControlAt(QPoint screenPos) const
{
    QWidget* owner = m_pOwner->GetSafeHwnd();
    QWidget* target = nullptr;
    for (QWidget* child : owner->findChildren<QWidget*>()) {
        if (!child->isVisible() || !IsChildControl(child, owner) ||
            !ScreenRect(child).contains(screenPos))
            continue;
        // A later candidate wins only when it lies strictly inside the target vertically, so
        // a control inside a group box wins over the group box.
        if (target == nullptr) {
            target = child;
        } else {
            const QRect inner = ScreenRect(child);
            const QRect outer = ScreenRect(target);
            if (inner.top() > outer.top() && inner.bottom() < outer.bottom())
                target = child;
        }
    }
    return target;
}

long CContextHelp::OnContextMenu(QWidget* clicked, QPoint screenPos)
{
    if (m_pOwner == nullptr || m_pOwner->GetSafeHwnd() == nullptr)
        return 0;
    QWidget* target = clicked != m_pOwner->GetSafeHwnd() ? clicked : ControlAt(screenPos);
    if (target == nullptr)
        return 0;
    QPoint pos = screenPos;
    if (pos == QPoint(-1, -1)) {
        const QRect rect = ScreenRect(target);
        pos = rect.topLeft() + QPoint(rect.width() / 2, rect.height() / 2);
    }
    m_hWndControl = target;
    // No child of the owner's window, which may go while the menu runs.
    QMenu menu;
    zl::ui::AddMenuItem(&menu, ID_WHATS_THIS, "&What's This?");
    zl::ui::TrackPopupMenu(menu, pos, m_pOwner);
    return 0;
}

void CContextHelp::OnWhatsThis()
{
    Request(m_hWndControl);
}

void CContextHelp::SetHelpFile(std::string path)
{
    HelpFilePath() = std::move(path);
}

const std::string& CContextHelp::HelpFile()
{
    return HelpFilePath();
}

}  // namespace zl::fw
