#pragma once

// Drags to other programs go through a service: on Linux a QDrag (the X11 or Wayland drag
// protocol, which runs its own event loop until the drop), in tests a fake that plays the drop
// target, since QDrag::exec blocks on the offscreen platform. It also answers whether a mouse
// button is held, which a delayed rendering asks before it renders.

#include <Qt>

#include <memory>

class QMimeData;
class QWidget;

namespace zl::ui {

class DragService {
public:
    virtual ~DragService() = default;
    // Runs the drag of `data` from `source` and answers the action the target took; the data
    // goes once the drop has finished, which may be after Exec has returned.
    virtual Qt::DropAction Exec(QWidget* source, std::unique_ptr<QMimeData> data,
                                Qt::DropActions allowed, Qt::DropAction preferred) = 0;
    [[nodiscard]] virtual bool IsButtonHeld(Qt::MouseButton button) = 0;
};

// The service in use; the Linux one unless another was installed.
[[nodiscard]] DragService& Drags();
// Installs `service` (nullptr: the Linux one again) and returns the one it replaces, or
// nullptr when that was the Linux one.
DragService* SetDragService(DragService* service);

}  // namespace zl::ui
