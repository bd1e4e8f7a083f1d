/*
 * Hands out the clipboard service in use: an installed one, else a wrapper over Qt's clipboard
 * that relays dataChanged as Changed.
 */
#include "platform/ui/services/clipboard_service.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace zl::ui {

namespace {

class LinuxClipboard final : public ClipboardService {
public:
    LinuxClipboard()
    {
        connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this,
                &ClipboardService::Changed);
    }
    const QMimeData* Data() override { return QGuiApplication::clipboard()->mimeData(); }
    void SetData(std::unique_ptr<QMimeData> data) override
    {
        // Qt's clipboard takes ownership of the raw pointer, hence release().
        QGuiApplication::clipboard()->setMimeData(data.release());
    }
};

ClipboardService*& Current()
{
    static ClipboardService* service = nullptr;
    return service;
}

}  // namespace

ClipboardService& Clipboard()
{
    if (Current() != nullptr)
        return *Current();
    // Made with the first use, after the application object.
    static LinuxClipboard* service = new LinuxClipboard;
    return *service;
}

ClipboardService* SetClipboardService(ClipboardService* service)
{
    // Connections to Changed stay with the previous service object, and the caller keeps ownership
    // of both.
    ClipboardService* previous = Current();
    Current() = service;
    return previous;
}

}  // namespace zl::ui
