#pragma once

// MFC's recent-file list: the most recent file first, kept in the program's profile as the
// values "File1", "File2", ... of the section "Recent File List".

#include "platform/app/app_context.h"

#include <string>
#include <string_view>
#include <vector>

namespace zl {

class RecentFileList {
public:
    RecentFileList(const AppContext& app, int size, std::string section = "Recent File List",
                   std::string entryPrefix = "File");

    [[nodiscard]] int GetSize() const { return static_cast<int>(m_names.size()); }
    // Entry `index` ("" when empty or out of range).
    [[nodiscard]] const std::string& operator[](int index) const;

    // `path` becomes the first entry: moved up when it is already listed, else the last
    // entry drops off.
    void Add(std::string_view path);
    void Remove(int index);

    void ReadList();
    // Writes every entry; an empty one is taken out of the profile.
    void WriteList() const;

private:
    [[nodiscard]] std::string EntryName(int index) const;

    const AppContext& m_app;
    std::string m_section;
    std::string m_prefix;
    std::vector<std::string> m_names;
};

}  // namespace zl
