/*
 * Runs drags through one replaceable service. Drags hands out the service set by SetDragService,
 * or a built-in one based on QDrag when none is set.
 */
#include "platform/ui/drag_service.h"

#include <QDrag>
#include <QGuiApplication>
#include <QMimeData>
#include <QWidget>

namespace zl::ui {

namespace {

class LinuxDrags final : public DragService {
public:
    Qt::DropAction Exec(QWidget* source, std::unique_ptr<QMimeData> data, Qt::DropActions allowed,
                        Qt::DropAction preferred) override
    {
        // Qt deletes a drag of its own once it ends; the data goes with the drag.
        auto* drag = new QDrag(source);
        drag->setMimeData(data.release());
        // Blocks until the drop or a cancel, and returns the action taken.
        const Qt::DropAction action = drag->exec(allowed, preferred);
        drag->deleteLater();
        return action;
    }
    bool IsButtonHeld(Qt::MouseButton button) override
    {
        return (QGuiApplication::mouseButtons() & button) != 0;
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

// The service is not owned and must outlive its use. Null brings back the built-in one, and a null
// result means that one was in use.
DragService* SetDragService(DragService* service)
{
    DragService* previous = Current();
    Current() = service;
    return previous;
}

}  // namespace zl::ui
