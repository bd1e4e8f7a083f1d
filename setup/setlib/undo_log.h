#pragma once

// What an installation has done so far, kept so that a failed one can be taken back: each step
// leaves an action that undoes it, and one that tidies up once the whole installation stands.

#include <functional>
#include <set>
#include <string>
#include <vector>

namespace zl::setup {

class UndoLog {
public:
    // Runs on Undo, newest first.
    void OnUndo(std::function<void()> action) { m_undo.push_back(std::move(action)); }
    // Runs on Commit, in order.
    void OnCommit(std::function<void()> action) { m_commit.push_back(std::move(action)); }

    // Creates `folder` and its missing parents; undoing removes those it created, when they
    // are empty again. False when a level could not be created; `error` says why.
    [[nodiscard]] bool CreateFolders(const std::string& folder, std::string& error);
    // Undoing puts the file back as it is now, or removes it when there is none now. Only the
    // first call for a path counts.
    void KeepFile(const std::string& path);

    // Takes back everything done, newest first; the log is empty afterwards.
    void Undo();
    // Keeps everything done; the log is empty afterwards.
    void Commit();

private:
    std::vector<std::function<void()>> m_undo;
    std::vector<std::function<void()>> m_commit;
    std::set<std::string> m_kept;
};

}  // namespace zl::setup
