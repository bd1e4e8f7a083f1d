/*
 * Keeps an INI file of uninstall entries up to date and provides the file saving that the menu
 * files use too. Add reads the whole file, changes or inserts one line in memory and saves
 * everything again, so no state is held between calls except the path. Two writers at once would
 * each save their own copy, and the later one would win.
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

// A file that does not exist yet gives no lines, and Add then starts a new record.
std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream file(path);
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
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

}  // namespace

bool SaveTextFile(const std::string& path, std::string_view contents)
{
    const QString name = QString::fromStdString(path);
    // The folder is made first, since QSaveFile creates its temporary file there; mkpath also
    // succeeds when the folder exists.
    if (!QDir().mkpath(QFileInfo(name).absolutePath()))
        return false;
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(contents.data(), static_cast<qint64>(contents.size())) !=
        static_cast<qint64>(contents.size())) {
        file.cancelWriting();
        return false;
    }
    // The old file stays in place until commit succeeds; the early returns above leave it
    // unchanged.
    return file.commit();
}

bool UninstallRecord::Add(std::string_view section, std::string_view key, std::string_view value,
                          std::string_view extra)
{
    const std::string header = "[" + OneLine(section) + "]";
    std::string name = OneLine(key);
    if (!extra.empty())
        name += ":" + OneLine(extra);
    // Key "app" with extra "1" and value "x" gives "app:1=x".
    const std::string entry = name + "=" + OneLine(value);

    std::vector<std::string> lines = ReadLines(m_path);
    std::size_t at = 0;
    while (at < lines.size() && lines[at] != header)
        ++at;
    if (at == lines.size()) {
        lines.push_back(header);
        lines.push_back(entry);
    } else {
        // Looks for the entry up to the next header. The "=" belongs to the comparison, so "app"
        // does not match "app:1=x". Without a match the line stops at the next header or the end
        // of the file, and the new entry goes in there as the section's last.
        std::size_t line = at + 1;
        while (line < lines.size() && !lines[line].starts_with("[") &&
               !lines[line].starts_with(name + "="))
            ++line;
        if (line < lines.size() && lines[line].starts_with(name + "="))
            lines[line] = entry;
        else
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(line), entry);
    }
    std::ostringstream text;
    for (const std::string& line : lines)
        text << line << '\n';
    return SaveTextFile(m_path, text.str());
}

}  // namespace zl::setup
