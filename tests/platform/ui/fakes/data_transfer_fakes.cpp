/*
 * Fakes for the clipboard and drag services that install themselves on construction and restore
 * the previous service on destruction, so nested ones must be destroyed in reverse order.
 */
#include "tests/platform/ui/fakes/data_transfer_fakes.h"

#include <QUrl>

namespace zl::test {

FakeClipboard::FakeClipboard() : m_previous(ui::SetClipboardService(this))
{
}

FakeClipboard::~FakeClipboard()
{
    ui::SetClipboardService(m_previous);
}

void FakeClipboard::SetData(std::unique_ptr<QMimeData> data)
{
    // The new data is in place and counted before the signal, so listeners already see it.
    m_data = std::move(data);
    ++changes;
    emit Changed();
}

void FakeClipboard::SetFiles(const QStringList& paths)
{
    auto data = std::make_unique<QMimeData>();
    QList<QUrl> urls;
    for (const QString& path : paths)
        urls.push_back(QUrl::fromLocalFile(path));
    data->setUrls(urls);
    SetData(std::move(data));
}

FakeDrags::FakeDrags() : m_previous(ui::SetDragService(this))
{
}

FakeDrags::~FakeDrags()
{
    ui::SetDragService(m_previous);
}

Qt::DropAction FakeDrags::Exec(QWidget*, std::unique_ptr<QMimeData> data,
                               Qt::DropActions allowedActions, Qt::DropAction)
{
    ++drags;
    allowed = allowedActions;
    // The target looks at the data before it is moved into kept; with no target the drag counts as
    // refused.
    const Qt::DropAction action = target ? target(*data) : Qt::IgnoreAction;
    if (keepData)
        kept = std::move(data);
    return action;
}

}  // namespace zl::test
