#pragma once

// A window object in the manner of MFC's CWnd: a C++ object attached to a widget for a while.
// The controls of the window send it their commands (notification code and control id), and
// it receives the window's timers, painting, context menu and F1 help requests.

#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/notify.h"

#include <QPoint>
#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QPainter;
class QWidget;

namespace zl::ui {

class DataExchange;

class Window {
public:
    Window();
    virtual ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The attached widget, nullptr while there is none.
    [[nodiscard]] QWidget* GetSafeHwnd() const { return m_hwnd.data(); }
    // The window object attached to `widget`, or nullptr.
    [[nodiscard]] static Window* FromHandle(const QWidget* widget);
    // The window object whose controls include `control`: the nearest attached ancestor.
    [[nodiscard]] static Window* OwnerOf(const QWidget* control);

    void Attach(QWidget* widget);
    QWidget* Detach();

    template <typename T = QWidget>
    [[nodiscard]] T* GetDlgItem(int id) const
    {
        return m_hwnd ? findControl<T>(m_hwnd, id) : nullptr;
    }

    // Data exchange between the controls and the members: false when validation failed
    // (the failing field has been reported and has the focus).
    bool UpdateData(bool saveAndValidate = true);
    virtual void DoDataExchange(DataExchange* dx);

    // A command from a control or a menu. The base runs the handler registered for the code
    // and id and answers whether there was one.
    virtual bool OnCommand(unsigned code, unsigned id);
    // A track bar's scroll notice (code TB_..., its position).
    virtual void OnHScroll(unsigned code, int pos, QWidget* control);
    virtual void OnTimer(unsigned id);
    // Paints over the window's background; true when the window painted itself.
    virtual bool OnPaint(QPainter& painter);
    // A context menu request: `clicked` is the window itself or one of its controls; a
    // keyboard request has the position (-1, -1). True when handled.
    virtual bool OnContextMenu(QWidget* clicked, QPoint screenPos);
    // A notification from one of the window's controls; true when handled, with the answer
    // in *result.
    virtual bool OnNotify(NMHDR& header, std::intptr_t* result);
    // F1 on `control` (the control with the focus, or the window). True when handled.
    virtual bool OnHelpInfo(QWidget* control);

    // Timers by id: setting an id that runs restarts it with the new period.
    bool SetTimer(unsigned id, unsigned milliseconds);
    bool KillTimer(unsigned id);

protected:
    // The message map: `handler` runs for the notification `code` from control `id`.
    void OnNotification(unsigned code, unsigned id, std::function<void()> handler);
    void OnClicked(unsigned id, std::function<void()> handler);

private:
    class Hook;
    struct Handler {
        unsigned code;
        unsigned id;
        std::function<void()> run;
    };

    QPointer<QWidget> m_hwnd;
    std::unique_ptr<Hook> m_hook;
    std::vector<Handler> m_handlers;
    std::map<unsigned, int> m_timers;  // our id -> Qt's timer id
    friend class Hook;
};

// Sends a control's notification to the window that owns it (WM_COMMAND).
void SendCommand(QWidget* control, unsigned code);

}  // namespace zl::ui
