#pragma once

// Stand-ins for the desktop's clipboard and for drags to other programs. The clipboard fake
// holds its data itself and tells its readers as the real one does; the drag fake plays the
// drop target with a script, and says whether the mouse button is held.

#include "platform/ui/services/clipboard_service.h"
#include "platform/ui/services/drag_service.h"

#include <QMimeData>

#include <functional>
#include <memory>

namespace zl::test {

class FakeClipboard : public ui::ClipboardService {
public:
    FakeClipboard();
    ~FakeClipboard() override;

    const QMimeData* Data() override { return m_data.get(); }
    void SetData(std::unique_ptr<QMimeData> data) override;
    // What a file manager's Copy leaves there: the files as a URI list.
    void SetFiles(const QStringList& paths);
    void Clear() { SetData(nullptr); }
    int changes = 0;

private:
    std::unique_ptr<QMimeData> m_data;
    ui::ClipboardService* m_previous;
};

class FakeDrags : public ui::DragService {
public:
    FakeDrags();
    ~FakeDrags() override;

    // The drop target: it sees the data while the drag runs and answers an action.
    std::function<Qt::DropAction(QMimeData& data)> target;
    bool buttonHeld = false;
    int drags = 0;
    Qt::DropActions allowed;
    // The data of the last drag, kept past its end as X11 keeps it until the drop has
    // finished; empty unless `keepData` is set.
    bool keepData = false;
    std::unique_ptr<QMimeData> kept;

    Qt::DropAction Exec(QWidget* source, std::unique_ptr<QMimeData> data,
                        Qt::DropActions allowedActions, Qt::DropAction preferred) override;
    bool IsButtonHeld(Qt::MouseButton) override { return buttonHeld; }

private:
    ui::DragService* m_previous;
};

}  // namespace zl::test
