#pragma once

// The search for an earlier installation: folders below the scan roots are walked for the
// suite's shell program. The walk runs on a worker thread of its own that shares nothing with
// the user interface but an atomic stop flag and the results it queues to the UI thread; it
// never follows symbolic links, never leaves a root's file system, goes at most kMaxScanDepth
// levels down and never changes the process's current folder.

#include <QObject>

#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace zl::setup {

inline constexpr int kMaxScanDepth = 16;

struct ScanRequest {
    std::vector<std::string> roots;
    // Folders never searched, nor anything below them: the medium's own folder, whose files
    // are no installation. Trash folders (".Trash", ".Trash-<uid>", and Trash in the data
    // folder) are never searched either: what lies there was thrown away.
    std::vector<std::string> skipped;
    std::string fileName = "zpl.exe";  // matched ignoring case; regular files only
    int maxDepth = kMaxScanDepth;
};

// The folder that holds the file, when one of the roots' trees has it; nullopt when none has
// or `stop` was set. `visiting` hears of each folder as it is entered. Runs on the caller's
// thread.
[[nodiscard]] std::optional<std::string> FindFileInFolders(
    const ScanRequest& request, const std::atomic<bool>& stop,
    const std::function<void(const std::string& folder)>& visiting);

class FolderScan {
public:
    // Both run on the UI thread. `progress` gets the folder being searched now and then.
    using Progress = std::function<void(const std::string& folder)>;
    // The folder found; nullopt when none was found.
    using Finished = std::function<void(const std::optional<std::string>& found)>;

    FolderScan(Progress progress, Finished finished);
    // Stops the walk and waits for its thread.
    ~FolderScan();
    FolderScan(const FolderScan&) = delete;
    FolderScan& operator=(const FolderScan&) = delete;

    void Start(ScanRequest request);
    // Ends the walk at once and waits for its thread; nothing more is reported.
    void Stop();
    // True from Start until Finished has been reported or the scan was stopped.
    [[nodiscard]] bool Running() const { return m_running; }

private:
    void Run(const ScanRequest& request, unsigned generation);
    void Join();

    Progress m_progress;
    Finished m_finished;
    // Results are queued to it; whatever is still queued when it goes is dropped.
    QObject m_receiver;
    std::atomic<bool> m_stop{false};
    bool m_running = false;
    unsigned m_generation = 0;
    std::thread m_thread;
};

}  // namespace zl::setup
