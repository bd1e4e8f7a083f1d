/*
 * Edits the uninstall record as plain lines of text. WithEntry and EntryValue build the header and
 * the start of the entry's line through the same helpers, so what one writes the other finds. Add
 * reads the whole file, sets one entry and saves the whole again; a file that does not exist yet
 * reads as empty text and so begins a new record. SaveTextFile also serves the undo log.
 */
#include "setup/setlib/uninstall_record.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QString>

#include <fstream>
#include <sstream>
#include <vector>

namespace zl::setup {

namespace {

std::vector<std::string> Lines(std::string_view text)
{
    std::vector<std::string> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.emplace_back(text.substr(0, end));
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return lines;
}

// Record texts never break a line: a line end would start a new entry.
std::string OneLine(std::string_view text)
{
    std::string line(text);
    for (char& c : line) {
        if (c == '\n' || c == '\r')
            c = ' ';
    }
    return line;
}

// The key "a=b" becomes "a\=b" and "[x" becomes "\[x"; a "[" further on stays plain, since
// `escaped` is no longer empty there. The first "=" without a "\" therefore ends the name.
std::string Escaped(std::string_view text)
{
    std::string escaped;
    for (char c : OneLine(text)) {
        if (c == '\\' || c == '=' || c == ':' || (escaped.empty() && (c == '[' || c == ';')))
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// The start of an entry's line, up to and with its "=".
std::string EntryName(std::string_view key, std::string_view extra)
{
    std::string name = Escaped(key);
    if (!extra.empty())
        name += ":" + Escaped(extra);
    return name + "=";
}

std::string Header(std::string_view section)
{
    return "[" + OneLine(section) + "]";
}

// Enough to tell headers from entries, because Escaped puts a "\" before a "[" that begins a key.
bool IsHeader(const std::string& line)
{
    return line.starts_with("[");
}

}  // namespace

std::string WithEntry(std::string_view text, std::string_view section, std::string_view key,
                      std::string_view value, std::string_view extra)
{
    const std::string header = Header(section);
    // The name ends with its "=", so the prefix test for "File=" matches neither "File2=..." nor
    // "File:tag=...".
    const std::string name = EntryName(key, extra);
    const std::string entry = name + OneLine(value);
    std::vector<std::string> lines = Lines(text);
    bool written = false;
    // Stays -1 until the section is met; then it is the index just past the section's last line.
    std::ptrdiff_t sectionEnd = -1;
    for (std::size_t at = 0; at < lines.size();) {
        if (lines[at] != header) {
            ++at;
            continue;
        }
        std::size_t line = at + 1;
        for (; line < lines.size() && !IsHeader(lines[line]); ++line) {
            if (!lines[line].starts_with(name))
                continue;
            if (written) {
                lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(line--));
            } else {
                lines[line] = entry;
                written = true;
            }
        }
        sectionEnd = static_cast<std::ptrdiff_t>(line);
        // The search goes on from the next header, so a section that appears twice is gone through
        // both times and repeats in the second part are dropped as well.
        at = line;
    }
    // With "[A]", "x=1", "[B]" and a new entry for A, sectionEnd is 2, so the entry lands between
    // "x=1" and "[B]".
    if (!written && sectionEnd >= 0) {
        lines.insert(lines.begin() + sectionEnd, entry);
    } else if (!written) {
        lines.push_back(header);
        lines.push_back(entry);
    }
    std::string result;
    for (const std::string& line : lines)
        result += line + '\n';
    return result;
}

std::optional<std::string> EntryValue(std::string_view text, std::string_view section,
                                      std::string_view key, std::string_view extra)
{
    const std::string header = Header(section);
    const std::string name = EntryName(key, extra);
    bool inSection = false;
    for (const std::string& line : Lines(text)) {
        if (IsHeader(line))
            inSection = line == header;
        else if (inSection && line.starts_with(name))
            return line.substr(name.size());
    }
    return std::nullopt;
}

bool SaveTextFile(const std::string& path, std::string_view contents)
{
    const QString name = QString::fromStdString(path);
    // QSaveFile puts its temporary file beside the target, so the folder has to exist before it is
    // opened.
    if (!QDir().mkpath(QFileInfo(name).absolutePath()))
        return false;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(contents.data(), static_cast<qint64>(contents.size())) !=
        static_cast<qint64>(contents.size())) {
        // The target keeps its old contents, since only commit puts the new file in its place.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool UninstallRecord::Add(std::string_view section, std::string_view key, std::string_view value,
                          std::string_view extra)
{
    std::ifstream file(m_path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return SaveTextFile(m_path, WithEntry(text.str(), section, key, value, extra));
}

}  // namespace zl::setup
