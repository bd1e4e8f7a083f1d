#include "browser/app/temp_file_data_source.h"

#include "platform/event/message_pump.h"
#include "platform/ui/services/drag_service.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QUrl>

#include <sys/stat.h>

namespace zl::browser {

namespace {

std::unique_ptr<engine::ItemList> CopyOf(const engine::ItemList& list)
{
    auto copy = std::make_unique<engine::ItemList>(list.GetCount());
    for (int i = 0; i < list.GetCount(); ++i) {
        const engine::ItemData* data = nullptr;
        if (const std::string* name = list.GetAt(i, &data))
            copy->SetAt(i, *name, data != nullptr ? *data : engine::ItemData{});
    }
    return copy;
}

}  // namespace

TempFileDataSource::TempFileDataSource(GuardedFlag doneFlag, RetrieveSink* sink, QObject* sinkOwner,
                                       std::unique_ptr<engine::ItemList> remoteItems,
                                       Qt::MouseButton watchedKey, bool fetchNow)
    : m_bFetched(fetchNow),
      m_doneFlag(doneFlag),
      m_watchedKey(watchedKey),
      m_pSink(sink),
      m_sinkOwner(sinkOwner),
      m_pRemoteItems(std::move(remoteItems))
{
    if (fetchNow)
        (void)Fetch();
    DelayRenderData(kUriList);
    if (fetchNow)
        DelayRenderData(kGnomeCopiedFiles);
}

TempFileDataSource::~TempFileDataSource() = default;

void TempFileDataSource::SetFetchRunning(bool running)
{
    m_bRunning = running;
}

bool TempFileDataSource::OnRenderData(const QString& format, QByteArray& data)
{
    if (format != kUriList && format != kGnomeCopiedFiles)
        return ui::COleDataSource::OnRenderData(format, data);
    if (m_bFetched) {
        if (!m_bHaveFiles)
            return false;
        WriteDropFiles(format, data);
        return true;
    }
    // Nothing is fetched while the mouse button of the drag is still down.
    if (m_watchedKey != Qt::NoButton && ui::Drags().IsButtonHeld(m_watchedKey))
        return false;
    const bool first = m_bRunning;
    if (!Fetch())
        return false;
    WriteDropFiles(format, data);
    // The target may copy the files after the drop has ended, or have given up waiting.
    if (first) {
        m_folder.KeepUntilExit();
        if (onHandedOver)
            onHandedOver(m_folder.Path());
    }
    return true;
}

bool TempFileDataSource::MakeTempPaths()
{
    if (!m_pRemoteItems || m_pRemoteItems->GetCount() == 0 || !m_folder.Create())
        return false;
    engine::ItemList paths(m_pRemoteItems->GetCount());
    for (int i = 0; i < m_pRemoteItems->GetCount(); ++i) {
        const std::string* name = m_pRemoteItems->GetAt(i);
        const std::optional<std::string> path = name != nullptr ? m_folder.TargetFor(*name)
                                                                : std::nullopt;
        if (!path || !paths.Add(*path))
            return false;
    }
    m_ownPaths = std::move(paths);
    return true;
}

bool TempFileDataSource::Fetch()
{
    // A render asked for while the fetch runs gets nothing: one retrieve per data source.
    if (m_bFetching)
        return false;
    if (!m_bRunning)
        return m_bHaveFiles;
    if (!MakeTempPaths())
        return false;
    if (m_pSink == nullptr || !m_sinkOwner ||
        !m_pSink->Retrieve(this, CopyOf(*m_pRemoteItems), CopyOf(m_ownPaths), 0)) {
        m_bRunning = false;
        return false;
    }
    m_doneFlag.Set(false);
    WaitForFetch();
    m_doneFlag.Set(true);
    m_bRunning = false;
    m_bHaveFiles = AllFilesThere();
    return m_bHaveFiles;
}

void TempFileDataSource::WaitForFetch()
{
    m_bFetching = true;
    // Sleeps until something comes: the end of the transfer, the request going, or a quit
    // (which stays pending for the main loop).
    while (m_bRunning && !IsQuitPending())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    m_bFetching = false;
}

bool TempFileDataSource::AllFilesThere() const
{
    for (int i = 0; i < m_ownPaths.GetCount(); ++i) {
        const std::string* path = m_ownPaths.GetAt(i);
        struct stat info {};
        if (path == nullptr || ::lstat(path->c_str(), &info) != 0 || !S_ISREG(info.st_mode))
            return false;
    }
    return m_ownPaths.GetCount() > 0;
}

void TempFileDataSource::WriteDropFiles(const QString& format, QByteArray& data) const
{
    // A URI list ends each line with CR LF (RFC 2483); GNOME's form says what to do first.
    const bool gnome = format == kGnomeCopiedFiles;
    if (gnome)
        data += "copy";
    for (int i = 0; i < m_ownPaths.GetCount(); ++i) {
        if (const std::string* path = m_ownPaths.GetAt(i)) {
            const QByteArray url = QUrl::fromLocalFile(QString::fromStdString(*path)).toEncoded();
            data += gnome ? "\n" + url : url + "\r\n";
        }
    }
}

}  // namespace zl::browser
