/*
 * Gives the sink interface refusing defaults, and reads file URLs out of drag data for the panes.
 * A null data pointer counts as no files throughout.
 */
#include "browser/panes/drop_sink.h"

#include <QMimeData>
#include <QUrl>

namespace zl::browser {

unsigned DropSink::DragEnter(QWidget*, const QMimeData*, unsigned, QPoint)
{
    return DROPEFFECT_NONE;
}

void DropSink::DragLeave(QWidget*)
{
}

unsigned DropSink::DragOver(QWidget*, const QMimeData*, unsigned, QPoint)
{
    return DROPEFFECT_NONE;
}

unsigned DropSink::DragScroll(QWidget*, unsigned, QPoint)
{
    return DROPEFFECT_NONE;
}

bool DropSink::Drop(QWidget*, const QMimeData*, unsigned, QPoint)
{
    return false;
}

// One local file among the URLs is enough; web addresses alone give false.
bool HasDroppedFiles(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls())
        return false;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return true;
    }
    return false;
}

bool OffersFiles(const QMimeData* data)
{
    return data != nullptr && data->hasUrls();
}

// Order and duplicates are kept and URLs that are not local are skipped, so the result can be
// shorter than the URL list.
std::vector<std::string> DroppedFiles(const QMimeData* data)
{
    std::vector<std::string> files;
    if (data == nullptr)
        return files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.push_back(url.toLocalFile().toStdString());
    }
    return files;
}

}  // namespace zl::browser
