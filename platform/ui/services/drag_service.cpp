#include "platform/ui/services/drag_service.h"

#include <QtGui/qguiapplication_platform.h>
#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

#include <xcb/xcb.h>

#include <cstdlib>

namespace zl::ui {

namespace {

class LinuxDrags final : public DragService {
public:
    Qt::DropAction Exec(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions allowed,
                        Qt::DropAction preferred) override
    {
        // Qt deletes the drag, with its data, once the drop has finished: on X11 that is after
        // exec has returned, when the target has taken the data.
        auto* drag = new QDrag(source);
        drag->setMimeData(data.release());
        return drag->exec(allowed, preferred);
    }
    bool IsButtonHeld(Qt::MouseButton button) override
    {
        // While a drag runs, Qt's own button state stays as it was when the drag began (the
        // drag takes the release): on X11 the server is asked.
        if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>())
            return X11ButtonHeld(x11->connection(), button);
        return (QGuiApplication::mouseButtons() & button) != 0;
    }

private:
    static bool X11ButtonHeld(xcb_connection_t* connection, Qt::MouseButton button)
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        if (screen == nullptr)
            return false;
        xcb_query_pointer_reply_t* reply = xcb_query_pointer_reply(
            connection, xcb_query_pointer(connection, screen->root), nullptr);
        if (reply == nullptr)
            return false;
        const std::uint16_t mask = reply->mask;
        std::free(reply);
        switch (button) {
        case Qt::LeftButton: return (mask & XCB_BUTTON_MASK_1) != 0;
        case Qt::MiddleButton: return (mask & XCB_BUTTON_MASK_2) != 0;
        case Qt::RightButton: return (mask & XCB_BUTTON_MASK_3) != 0;
        default: return false;
        }
    }
};

DragService*& Current()
{
    static DragService* service = nullptr;
    return service;
}

}  // namespace

DragService& Drags()
{
    if (Current() != nullptr)
        return *Current();
    static LinuxDrags service;
    return service;
}

DragService* SetDragService(DragService* service)
{
    DragService* previous = Current();
    Current() = service;
    return previous;
}

}  // namespace zl::ui
