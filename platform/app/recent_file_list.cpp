/*
 * Keeps a fixed number of slots, newest first, in which an empty string marks an unused one. Add
 * and Remove change memory only, so a change reaches the profile when WriteList runs, and ReadList
 * overwrites whatever the slots held. The context is held by reference and must outlive the list.
 */
#include "platform/app/recent_file_list.h"

#include <algorithm>

namespace zl {

RecentFileList::RecentFileList(const AppContext& app, int size, std::string section,
                               std::string entryPrefix)
    : m_app(app),
      m_section(std::move(section)),
      m_prefix(std::move(entryPrefix)),
      m_names(static_cast<std::size_t>(std::max(size, 0)))
{
}

const std::string& RecentFileList::operator[](int index) const
{
    // Static because a reference to it is returned.
    static const std::string none;
    return index >= 0 && index < GetSize() ? m_names[static_cast<std::size_t>(index)] : none;
}

void RecentFileList::Add(std::string_view path)
{
    if (m_names.empty() || path.empty())
        return;
    auto found = std::find(m_names.begin(), m_names.end(), path);
    if (found == m_names.end())
        found = m_names.end() - 1;
    // Moves the chosen slot to the front and shifts those before it down by one. From A B C D,
    // adding C gives C A B D; adding E first gives D A B C, and then E overwrites D.
    std::rotate(m_names.begin(), found, found + 1);
    m_names.front() = std::string(path);
}

void RecentFileList::Remove(int index)
{
    if (index < 0 || index >= GetSize())
        return;
    m_names.erase(m_names.begin() + index);
    // Refills the end, so that the number of slots stays the same.
    m_names.emplace_back();
}

std::string RecentFileList::EntryName(int index) const
{
    return m_prefix + std::to_string(index + 1);
}

void RecentFileList::ReadList()
{
    for (int i = 0; i < GetSize(); ++i)
        m_names[static_cast<std::size_t>(i)] = m_app.GetProfileString(m_section, EntryName(i));
}

void RecentFileList::WriteList() const
{
    const reg::ScopedKey key = m_app.GetSectionKey(m_section);
    if (!key)
        return;
    for (int i = 0; i < GetSize(); ++i) {
        const std::string& name = m_names[static_cast<std::size_t>(i)];
        // Without the deletion, a removed file's old value would return with the next ReadList.
        // The result is ignored because an unused slot may have no value to delete.
        if (name.empty())
            (void)reg::RegDeleteValue(key.Get(), EntryName(i));
        else
            m_app.WriteProfileString(m_section, EntryName(i), name);
    }
}

}  // namespace zl
