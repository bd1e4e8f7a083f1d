#pragma once

// Context help for the controls of a dialog-like window: F1 on a control, and a right click
// (or Shift+F10) offering "&What's This?" for the control under the mouse. Requests go to the
// help service with the window's table of control and topic ids.

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <string>

namespace zl::ui {
class Window;
}

namespace zl::fw {

class CContextHelp {
public:
    static constexpr unsigned ID_WHATS_THIS = 40000;

    // Called from the owner's OnInitDialog; installs the empty table when none was set.
    void Attach(zl::ui::Window* owner);

    // F1 on `control`.
    long OnHelpInfo(QWidget* control);
    // A context menu on the owner: `clicked` is the control that received it or the owner's
    // own window; a keyboard request has the position (-1, -1).
    long OnContextMenu(QWidget* clicked, QPoint screenPos);
    // The menu's command.
    void OnWhatsThis();

    // The application's help file, given to every request.
    static void SetHelpFile(std::string path);
    [[nodiscard]] static const std::string& HelpFile();

    QPointer<QWidget> m_hWndControl;
    zl::ui::Window* m_pOwner = nullptr;
    const std::uint32_t* m_pHelpIds = nullptr;

private:
    void Request(QWidget* control);
    [[nodiscard]] QWidget* ControlAt(QPoint screenPos) const;
};

}  // namespace zl::fw
