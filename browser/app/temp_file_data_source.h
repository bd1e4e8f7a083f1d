#pragma once

// TempFileDataSource: what the site offers another program when the user drags remote files
// out of the file list or copies them: the remote files as local files, promised as a URI
// list and fetched only when a drop target or a clipboard reader asks (a Copy fetches at
// once). The files are fetched through a RetrieveSink into a folder of the data source's own;
// while the fetch runs, the data source waits for events in a loop of its own, which the end
// of the transfer, the request going without one, or a quit ends. A fetch that leaves any file
// missing gives no list at all.

#include "browser/app/fetch_folder.h"
#include "browser/app/request_context.h"
#include "engine/item_list.h"
#include "platform/ui/services/ole_data_source.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <string>

namespace zl::browser {

// A flag of another object (the document's "no fetch runs"), set only while that object lives:
// a clipboard can hold the data source long after the document has gone.
struct GuardedFlag {
    QPointer<QObject> owner;
    bool* flag = nullptr;

    void Set(bool value) const
    {
        if (owner && flag != nullptr)
            *flag = value;
    }
};

class TempFileDataSource : public ui::COleDataSource, public FetchSource {
public:
    static constexpr const char* kUriList = "text/uri-list";
    // GNOME's file managers read a Copy from here, with "copy" in front.
    static constexpr const char* kGnomeCopiedFiles = "x-special/gnome-copied-files";

    // `sink` is asked only while `sinkOwner` lives. `watchedKey` (Qt::NoButton: none) refuses
    // rendering while it is held; `fetchNow` fetches before the constructor returns (a Copy).
    // The done flag is cleared while a fetch runs.
    TempFileDataSource(GuardedFlag doneFlag, RetrieveSink* sink, QObject* sinkOwner,
                       std::unique_ptr<engine::ItemList> remoteItems, Qt::MouseButton watchedKey,
                       bool fetchNow);
    ~TempFileDataSource() override;

    bool OnRenderData(const QString& format, QByteArray& data) override;
    // The fetch's transfer has ended (false).
    void SetFetchRunning(bool running) override;
    void SetRunning(bool running) { SetFetchRunning(running); }

    // The local path of every remote item, in the data source's own folder.
    bool MakeTempPaths();
    // Fetches once; later calls answer whether that fetch brought every file.
    bool Fetch();

    // Every file is there: a list can be written.
    [[nodiscard]] bool HasFiles() const { return m_bHaveFiles; }
    [[nodiscard]] bool IsFetching() const { return m_bFetching; }
    [[nodiscard]] const engine::ItemList& OwnPaths() const { return m_ownPaths; }
    [[nodiscard]] FetchFolder& Folder() { return m_folder; }
    // Told with the folder when a drop target has been given the files of a fetch on demand.
    std::function<void(const std::string& folder)> onHandedOver;

private:
    void WriteDropFiles(const QString& format, QByteArray& data) const;
    [[nodiscard]] bool AllFilesThere() const;
    void WaitForFetch();

    bool m_bFetched;
    GuardedFlag m_doneFlag;
    bool m_bRunning = true;
    Qt::MouseButton m_watchedKey;
    RetrieveSink* m_pSink;
    QPointer<QObject> m_sinkOwner;
    std::unique_ptr<engine::ItemList> m_pRemoteItems;
    engine::ItemList m_ownPaths;
    FetchFolder m_folder;
    bool m_bHaveFiles = false;
    bool m_bFetching = false;
};

}  // namespace zl::browser
