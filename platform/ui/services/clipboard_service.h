#pragma once

// The desktop's clipboard goes through a service: on Linux Qt's clipboard (the X11 or Wayland
// selection "CLIPBOARD"), in tests a fake that holds the data itself. It says when the
// clipboard's content changes, so that readers can keep what they need to know of it.

#include <QObject>

#include <memory>

class QMimeData;

namespace zl::ui {

class ClipboardService : public QObject {
    Q_OBJECT
public:
    // What the clipboard holds now, or null; it stays the service's.
    [[nodiscard]] virtual const QMimeData* Data() = 0;
    // The clipboard takes `data` and tells every reader.
    virtual void SetData(std::unique_ptr<QMimeData> data) = 0;

signals:
    void Changed();
};

// The service in use; the Linux one unless another was installed.
[[nodiscard]] ClipboardService& Clipboard();
// Installs `service` (nullptr: the Linux one again) and returns the one it replaces, or
// nullptr when that was the Linux one.
ClipboardService* SetClipboardService(ClipboardService* service);

}  // namespace zl::ui
