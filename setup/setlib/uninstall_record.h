#pragma once

// What an uninstaller needs to undo an installation, kept as an INI file of sections with one
// "key=value" line per entry; an entry with an extra tag is written "key:extra=value". In keys
// and tags "\", "=" and ":" are escaped with a "\", and so are a "[" or ";" they begin with,
// so that every key reads back as itself. An entry written again replaces its value. Every
// entry is saved at once, through a temporary file.

#include <optional>
#include <string>
#include <string_view>

namespace zl::setup {

class UninstallRecord {
public:
    explicit UninstallRecord(std::string path) : m_path(std::move(path)) {}

    // False when the record could not be saved.
    [[nodiscard]] bool Add(std::string_view section, std::string_view key, std::string_view value,
                           std::string_view extra);

    [[nodiscard]] const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// A record's text with one entry set: its line replaced (and any repeats of it dropped), or
// added at the end of its section, or in a new section at the end.
[[nodiscard]] std::string WithEntry(std::string_view text, std::string_view section,
                                    std::string_view key, std::string_view value,
                                    std::string_view extra);
// An entry's value in a record's text; nothing when the record has no such entry.
[[nodiscard]] std::optional<std::string> EntryValue(std::string_view text, std::string_view section,
                                                    std::string_view key, std::string_view extra);

// Replaces `path` with `contents` once they are written whole.
[[nodiscard]] bool SaveTextFile(const std::string& path, std::string_view contents);

}  // namespace zl::setup
