/*
 * Ties C++ window objects to Qt widgets and turns Qt events into virtual calls in the style of
 * MFC. Attach stores the object's address in a property of the widget; FromHandle reads it back,
 * and OwnerOf looks for it up the parent chain of a control. Context menu requests and F1 come in
 * through one filter on the application, while painting and timers go through a Hook that belongs
 * to the window object. Commands and notifications find their receiver by the same walk up from
 * the sending control. Detach stops the timers and undoes what Attach set on the widget.
 */
#include "platform/ui/controls/window.h"

#include "platform/ui/dialogs/data_exchange.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTimerEvent>
#include <QWidget>

namespace zl::ui {

namespace {

constexpr const char* kWindowProperty = "zlWindow";

// The control that a widget belongs to: itself or the nearest ancestor with a control id.
QWidget* ControlOf(QWidget* widget)
{
    // The window test comes before the id test, so the walk ends at an attached window even if its
    // widget has a control id of its own.
    for (QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        if (Window::FromHandle(w) != nullptr)
            return nullptr;
        if (controlId(w) != 0)
            return w;
    }
    return nullptr;
}

// Text fields keep their own edit menu, as Win32's edit controls do.
bool HasOwnContextMenu(const QWidget* widget)
{
    // A QPlainTextEdit receives mouse events through its viewport, a child widget, so the parent
    // is tested here.
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           (widget->parentWidget() != nullptr &&
            qobject_cast<const QPlainTextEdit*>(widget->parentWidget()) != nullptr);
}

// One filter for the whole application routes context menus and F1 to the window objects,
// so that controls created at any time are served without hooks of their own.
class InputFilter : public QObject {
public:
    static void Install()
    {
        // Created once, and only when an application object exists; until then a later Attach
        // tries again. The application is the filter's QObject parent and owns it.
        static InputFilter* filter = nullptr;
        if (filter == nullptr && qApp != nullptr) {
            filter = new InputFilter(qApp);
            qApp->installEventFilter(filter);
        }
    }

    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ContextMenu && event->type() != QEvent::KeyPress)
            return false;
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget == nullptr)
            return false;
        if (event->type() == QEvent::ContextMenu)
            return ContextMenu(widget, static_cast<QContextMenuEvent*>(event));
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier)
            return KeyboardContextMenu(widget);
        if (key->key() != Qt::Key_F1 || key->modifiers() != Qt::NoModifier)
            return false;
        return Help(widget);
    }

private:
    static bool ContextMenu(QWidget* widget, QContextMenuEvent* event)
    {
        if (HasOwnContextMenu(widget))
            return false;
        // A widget that takes its context menu requests itself tells its owner on its own.
        if (widget->contextMenuPolicy() == Qt::PreventContextMenu)
            return false;
        Window* owner = Window::FromHandle(widget);
        QWidget* clicked = widget;
        // A click on the bare window reports the window's own widget. A click on an inner part of
        // a control is credited to the enclosing widget with an id, and if there is none the event
        // goes on untouched.
        if (owner == nullptr) {
            clicked = ControlOf(widget);
            if (clicked == nullptr)
                return false;
            owner = Window::OwnerOf(clicked);
        }
        if (owner == nullptr)
            return false;
        const QPoint pos = event->reason() == QContextMenuEvent::Keyboard ? QPoint(-1, -1)
                                                                          : event->globalPos();
        return owner->OnContextMenu(clicked, pos);
    }

    // Shift+F10 asks for the context menu as the Menu key does: the desktop sends no context
    // menu event for it, so the key becomes one, which then goes the usual way.
    static bool KeyboardContextMenu(QWidget* widget)
    {
        const QPoint pos = widget->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, pos, widget->mapToGlobal(pos));
        // The event sent here passes through this same filter again and ends in ContextMenu. The
        // key counts as used whatever comes of that.
        QApplication::sendEvent(widget, &menu);
        return true;
    }

    static bool Help(QWidget* widget)
    {
        Window* owner = Window::FromHandle(widget);
        QWidget* control = widget;
        if (owner == nullptr) {
            control = ControlOf(widget);
            // When no widget on the way up has a control id, the request is reported for the
            // window itself.
            owner = Window::OwnerOf(control != nullptr ? control : widget);
            if (control == nullptr && owner != nullptr)
                control = owner->GetSafeHwnd();
        }
        return owner != nullptr && owner->OnHelpInfo(control);
    }
};

}  // namespace

// Per window: painting (as an event filter on the widget) and the window's timers.
class Window::Hook : public QObject {
public:
    explicit Hook(Window* owner) : m_owner(owner) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || watched != m_owner->GetSafeHwnd())
            return false;
        // The painter ends when this function returns, before the widget's own painting starts,
        // because a widget takes one active painter at a time. True from OnPaint stops the
        // widget's own painting, false lets it follow.
        QPainter painter(m_owner->GetSafeHwnd());
        return m_owner->OnPaint(painter);
    }

    void timerEvent(QTimerEvent* event) override
    {
        for (const auto& [id, qtId] : m_owner->m_timers) {
            if (qtId == event->timerId()) {
                // The handler may set or kill timers and so change the map being walked, which is
                // why the loop is left right after the call.
                m_owner->OnTimer(id);
                return;
            }
        }
    }

private:
    Window* m_owner;
};

Window::Window() : m_hook(std::make_unique<Hook>(this))
{
}

Window::~Window()
{
    // Without this a widget that outlives the object would keep a dangling address in its
    // property.
    Detach();
}

Window* Window::FromHandle(const QWidget* widget)
{
    if (widget == nullptr)
        return nullptr;
    const QVariant value = widget->property(kWindowProperty);
    return value.isValid() ? static_cast<Window*>(value.value<void*>()) : nullptr;
}

Window* Window::OwnerOf(const QWidget* control)
{
    // The walk starts at the parent, so a widget with a window object of its own still reports to
    // the window around it.
    for (QWidget* w = control != nullptr ? control->parentWidget() : nullptr; w != nullptr;
         w = w->parentWidget()) {
        if (Window* window = FromHandle(w))
            return window;
    }
    return nullptr;
}

// `widget` must not be null. An object serves one widget at a time, so the earlier one is released
// first.
void Window::Attach(QWidget* widget)
{
    Detach();
    m_hwnd = widget;
    // The void* is made from a Window*, and FromHandle has to cast it back to exactly that type.
    widget->setProperty(kWindowProperty, QVariant::fromValue(static_cast<void*>(this)));
    widget->installEventFilter(m_hook.get());
    // Timers end with the window, as Win32's window timers do.
    QObject::connect(widget, &QObject::destroyed, m_hook.get(), [this] {
        for (const auto& [id, qtId] : m_timers)
            m_hook->killTimer(qtId);
        m_timers.clear();
    });
    InputFilter::Install();
}

QWidget* Window::Detach()
{
    for (const auto& [id, qtId] : m_timers)
        m_hook->killTimer(qtId);
    m_timers.clear();
    QWidget* widget = m_hwnd.data();
    if (widget != nullptr) {
        // Otherwise the later destruction of this widget would clear timers started for the next
        // one.
        QObject::disconnect(widget, nullptr, m_hook.get(), nullptr);
        widget->removeEventFilter(m_hook.get());
        widget->setProperty(kWindowProperty, QVariant());
    }
    m_hwnd = nullptr;
    return widget;
}

// A failure stops the exchange midway without undoing it: if the second of three fields fails, the
// first member already has its new value and the third keeps its old one.
bool Window::UpdateData(bool saveAndValidate)
{
    DataExchange dx(this, saveAndValidate);
    try {
        DoDataExchange(&dx);
    } catch (const DataExchangeFailure&) {
        return false;
    }
    return true;
}

void Window::DoDataExchange(DataExchange*)
{
}

// Handlers are searched in the order of registration and the first match ends the search, so a
// second one for the same code and id does not run.
bool Window::OnCommand(unsigned code, unsigned id)
{
    for (const Handler& handler : m_handlers) {
        if (handler.code == code && handler.id == id) {
            handler.run();
            return true;
        }
    }
    return false;
}

void Window::OnHScroll(unsigned, int, QWidget*)
{
}

void Window::OnTimer(unsigned)
{
}

bool Window::OnPaint(QPainter&)
{
    return false;
}

bool Window::OnContextMenu(QWidget*, QPoint)
{
    return false;
}

bool Window::OnNotify(NMHDR&, std::intptr_t*)
{
    return false;
}

bool Window::OnHelpInfo(QWidget*)
{
    return false;
}

bool Window::SetTimer(unsigned id, unsigned milliseconds)
{
    if (!m_hwnd)
        return false;
    // Storing a new Qt timer under a running id would lose the old Qt id and leave that timer
    // firing.
    KillTimer(id);
    const int qtId = m_hook->startTimer(static_cast<int>(milliseconds));
    if (qtId == 0)
        return false;
    m_timers[id] = qtId;
    return true;
}

bool Window::KillTimer(unsigned id)
{
    const auto it = m_timers.find(id);
    if (it == m_timers.end())
        return false;
    m_hook->killTimer(it->second);
    m_timers.erase(it);
    return true;
}

void Window::OnNotification(unsigned code, unsigned id, std::function<void()> handler)
{
    m_handlers.push_back({code, id, std::move(handler)});
}

void Window::OnClicked(unsigned id, std::function<void()> handler)
{
    OnNotification(0, id, std::move(handler));
}

std::intptr_t SendNotify(NMHDR& header)
{
    // The sender gets 0 when no window owns the control or when the owner leaves the result alone;
    // whether it was handled is not passed on.
    std::intptr_t result = 0;
    if (Window* owner = Window::OwnerOf(header.hwndFrom))
        owner->OnNotify(header, &result);
    return result;
}

void SendCommand(QWidget* control, unsigned code)
{
    if (Window* owner = Window::OwnerOf(control))
        owner->OnCommand(code, static_cast<unsigned>(controlId(control)));
}

}  // namespace zl::ui
