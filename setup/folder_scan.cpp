/*
 * Searches folder trees for a file on a worker thread and queues progress and the result to the
 * thread m_receiver lives in. FolderScan::Start launches Run, which calls FindFileInFolders, and
 * there a Walk goes depth-first through one root after the other. The atomic m_stop ends the walk
 * from outside, while m_running and m_generation let queued calls recognise that their scan is
 * over.
 */
#include "setup/folder_scan.h"

#include <QMetaObject>

#include <chrono>
#include <filesystem>
#include <set>

#include <sys/stat.h>

namespace zl::setup {

namespace fs = std::filesystem;

namespace {

// How often the folder being searched is shown, at most.
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// Device and inode together name a folder whatever path leads to it; the ordering lets std::set
// hold them.
struct FileId {
    dev_t device;
    ino_t inode;
    auto operator<=>(const FileId&) const = default;
};

std::optional<FileId> IdOf(const fs::path& path)
{
    struct stat info {};
    // lstat does not follow links, so a path that is itself a symbolic link gets no id and is not
    // searched.
    if (lstat(path.c_str(), &info) != 0 || !S_ISDIR(info.st_mode))
        return std::nullopt;
    return FileId{info.st_dev, info.st_ino};
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Folds A to Z only, whatever the locale: "ZPL.EXE" matches "zpl.exe", while other bytes
        // must be equal.
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i]))
            return false;
    }
    return true;
}

// The trash folders the desktop keeps at the top of each file system.
bool IsTrashName(std::string_view name)
{
    return name == ".Trash" || name.starts_with(".Trash-");
}

class Walk {
public:
    Walk(const ScanRequest& request, const std::atomic<bool>& stop,
         const std::function<void(const std::string&)>& visiting)
        : m_request(request), m_stop(stop), m_visiting(visiting)
    {
    }

    std::optional<std::string> Run()
    {
        for (const std::string& folder : m_request.skipped) {
            if (const std::optional<FileId> id = IdOf(folder))
                m_skipped.insert(*id);
        }
        for (const std::string& root : m_request.roots) {
            const std::optional<FileId> id = IdOf(root);
            // A root inside an earlier one's tree was searched with it; and the other way
            // round, an earlier root is not searched again below a later one.
            if (!id || m_roots.count(*id) != 0 || m_skipped.count(*id) != 0)
                continue;
            // Recorded before the walk, so a repeated root is searched once, and a later root
            // /home passes over an earlier /home/a.
            m_roots.insert(*id);
            m_device = id->device;
            if (std::optional<std::string> found = Search(root, 0))
                return found;
            if (m_stop)
                break;
        }
        return std::nullopt;
    }

private:
    std::optional<std::string> Search(const fs::path& folder, int depth)
    {
        m_visiting(folder.string());
        std::error_code error;
        fs::directory_iterator entries(folder, fs::directory_options::skip_permission_denied,
                                       error);
        std::vector<fs::path> subfolders;
        // A folder that cannot be opened or read further just ends its listing; the subfolders
        // gathered so far are still walked.
        for (; !error && entries != fs::directory_iterator(); entries.increment(error)) {
            if (m_stop)
                return std::nullopt;
            const fs::directory_entry& entry = *entries;
            std::error_code typeError;
            const fs::file_status status = entry.symlink_status(typeError);
            if (typeError)
                continue;
            if (fs::is_regular_file(status) &&
                SameNameIgnoringCase(entry.path().filename().string(), m_request.fileName))
                return folder.string();
            // The root has depth 0, so with maxDepth 16 folders sixteen levels down are still
            // listed, but nothing below them. Subfolders wait until this folder is read, so a
            // match here wins over a deeper one.
            if (fs::is_directory(status) && depth < m_request.maxDepth &&
                !IsTrashName(entry.path().filename().string()))
                subfolders.push_back(entry.path());
        }
        for (const fs::path& subfolder : subfolders) {
            if (m_stop)
                return std::nullopt;
            const std::optional<FileId> id = IdOf(subfolder);
            // Another device number means a different file system is mounted here, and the walk
            // stays out of it.
            if (!id || id->device != m_device || m_roots.count(*id) != 0 ||
                m_skipped.count(*id) != 0)
                continue;
            if (std::optional<std::string> found = Search(subfolder, depth + 1))
                return found;
        }
        return std::nullopt;
    }

    // Held by reference: the request, the flag and the callback must outlive the walk.
    const ScanRequest& m_request;
    const std::atomic<bool>& m_stop;
    const std::function<void(const std::string&)>& m_visiting;
    std::set<FileId> m_roots;
    std::set<FileId> m_skipped;
    dev_t m_device = 0;
};

}  // namespace

std::optional<std::string> FindFileInFolders(
    const ScanRequest& request, const std::atomic<bool>& stop,
    const std::function<void(const std::string& folder)>& visiting)
{
    return Walk(request, stop, visiting).Run();
}

FolderScan::FolderScan(Progress progress, Finished finished)
    : m_progress(std::move(progress)), m_finished(std::move(finished))
{
}

FolderScan::~FolderScan()
{
    // Set before the wait, which would otherwise last until the whole walk was done.
    m_stop = true;
    Join();
}

void FolderScan::Start(ScanRequest request)
{
    // The old thread must be joined before m_thread is assigned, since assigning over a joinable
    // std::thread terminates the program. Clearing m_stop any earlier would let the old walk go
    // on.
    m_stop = true;
    Join();
    m_stop = false;
    m_running = true;
    // A call queued by scan 1 carries generation 1 and is dropped once the next Start has made
    // this 2.
    ++m_generation;
    m_thread = std::thread([this, request = std::move(request), generation = m_generation] {
        Run(request, generation);
    });
}

void FolderScan::Stop()
{
    m_stop = true;
    Join();
    // Calls already queued see this and report nothing.
    m_running = false;
}

void FolderScan::Join()
{
    if (m_thread.joinable())
        m_thread.join();
}

void FolderScan::Run(const ScanRequest& request, unsigned generation)
{
    // What is queued runs on the UI thread, and only for the scan that queued it.
    const auto current = [this, generation] { return m_running && m_generation == generation; };
    // Set one interval back, so the first folder is reported at once.
    auto shown = std::chrono::steady_clock::now() - kProgressInterval;
    const auto visiting = [&](const std::string& folder) {
        const auto now = std::chrono::steady_clock::now();
        if (now - shown < kProgressInterval)
            return;
        shown = now;
        QMetaObject::invokeMethod(
            &m_receiver,
            [this, current, folder] {
                if (current())
                    m_progress(folder);
            },
            Qt::QueuedConnection);
    };
    std::optional<std::string> found = FindFileInFolders(request, m_stop, visiting);
    // A stopped walk returns nullopt just as a fruitless one does; the flag tells them apart, and
    // no result is queued.
    if (m_stop)
        return;
    QMetaObject::invokeMethod(
        &m_receiver,
        [this, current, found = std::move(found)] {
            if (!current())
                return;
            // Queuing this call was the worker's last act, so the wait is short. With the thread
            // joined and m_running cleared first, m_finished can call Start again.
            Join();
            m_running = false;
            m_finished(found);
        },
        Qt::QueuedConnection);
}

}  // namespace zl::setup
