#pragma once

// The files queued for installation, copied in one go. A file replaces an older one of its name
// only once it has been copied whole, so a failed copy never leaves half a file in its place.

#include "setup/setlib/undo_log.h"

#include <functional>
#include <string>
#include <vector>

namespace zl::setup {

class CopyList {
public:
    // Copied so far and in all, after each file.
    using Progress = std::function<void(std::size_t done, std::size_t total)>;

    void Clear() { m_entries.clear(); }
    void Add(std::string sourceFile, std::string destFolder, std::string name);
    [[nodiscard]] std::size_t Size() const { return m_entries.size(); }

    // Creates the destination folders as needed and stops at the first file that cannot be
    // copied: false then, with the reason in `failures`. What it did goes into `undo`. The list
    // is empty afterwards.
    [[nodiscard]] bool CopyAll(const Progress& progress, std::vector<std::string>& failures,
                               UndoLog& undo);

private:
    struct Entry {
        std::string sourceFile;
        std::string destFolder;
        std::string name;
    };
    std::vector<Entry> m_entries;
};

// Copies `source` to `target` through a temporary file beside it; the error text, or "".
// Undoing puts back the file it replaced (kept aside until the log is committed), or removes
// the new one.
[[nodiscard]] std::string ReplaceFile(const std::string& source, const std::string& target,
                                      UndoLog& undo);

}  // namespace zl::setup
