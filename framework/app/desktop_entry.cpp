/*
 * Builds the texts of a desktop entry and a MIME package from one registration and keeps them as
 * files in the user's data folder. Installing writes the files that differ, removing deletes them,
 * and either one starts the desktop's tools only when a file really changed. Both find the files
 * through the same path functions, so a registration must keep its id for its files to be found
 * again.
 */
#include "framework/app/desktop_entry.h"

#include "platform/app/launcher.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <algorithm>
#include <cctype>
#include <string_view>
#include <vector>

namespace zl::fw {

namespace {

std::string Lower(std::string text)
{
    // The unsigned char matters: std::tolower is undefined for the negative values a plain char
    // can hold.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// A desktop entry's argument: in double quotes, with its own quotes, backslashes, dollars and
// backquotes escaped.
std::string QuotedArgument(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == '$' || c == '`')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

// Goes over the text once, so the ampersands it puts in are not escaped again. With the double
// quote replaced too, the result fits in an attribute as well as between tags.
std::string XmlEscaped(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

std::string WithoutAccelerator(std::string text)
{
    // The ampersand marks a menu's access key: "&Browse" becomes "Browse".
    text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
    return text;
}

QString EntryPath(const DesktopRegistration& desktop)
{
    return QString::fromStdString(DesktopDataFolder() + "/applications/" + desktop.id + ".desktop");
}

QString MimePackagePath(const DesktopRegistration& desktop)
{
    return QString::fromStdString(DesktopDataFolder() + "/mime/packages/" + desktop.id + ".xml");
}

std::string EntryText(const DesktopRegistration& desktop)
{
    std::string text = "[Desktop Entry]\nType=Application\n";
    text += "Name=" + desktop.name + "\n";
    text += "Comment=" + WithoutAccelerator(desktop.verb) + " FTP sites\n";
    // %u stands outside the quotes, since the desktop replaces it with the URL or file to open.
    text += "Exec=" + QuotedArgument(desktop.program) + " %u\n";
    text += "Terminal=false\nCategories=Network;FileTransfer;\n";
    // Must be the type that the MIME package declares, so both texts take it from
    // DocumentMimeType.
    text += "MimeType=x-scheme-handler/ftp;" + DocumentMimeType(desktop.typeId) + ";\n";
    return text;
}

std::string MimePackageText(const DesktopRegistration& desktop)
{
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n";
    text += "  <mime-type type=\"" + XmlEscaped(DocumentMimeType(desktop.typeId)) + "\">\n";
    text += "    <comment>" + XmlEscaped(desktop.typeName) + "</comment>\n";
    // With no extension the pattern would be a bare "*" and match every file, so it is left out;
    // ".FTP" gives "*.ftp".
    if (!desktop.extension.empty())
        text += "    <glob pattern=\"*" + XmlEscaped(Lower(desktop.extension)) + "\"/>\n";
    text += "  </mime-type>\n</mime-info>\n";
    return text;
}

// Writes the file through a temporary one when its text differs; true when it was written.
bool WriteWhenChanged(const QString& path, const std::string& text)
{
    QFile current(path);
    if (current.open(QIODevice::ReadOnly) && current.readAll().toStdString() == text)
        return false;
    current.close();
    // QSaveFile does not create missing folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(text.data(), static_cast<qint64>(text.size()));
    // Only commit puts the new text in place of the old file; after a failed write it returns
    // false and the old file stays.
    return file.commit();
}

void StartIfInstalled(const char* tool, const std::vector<std::string>& arguments)
{
    // A tool that is not on the search path is skipped silently.
    const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool));
    if (!path.isEmpty())
        (void)launcher().Start(path.toStdString(), arguments);
}

void TellDesktop(const DesktopRegistration& desktop, bool installed)
{
    const std::string data = DesktopDataFolder();
    StartIfInstalled("update-desktop-database", {data + "/applications"});
    StartIfInstalled("update-mime-database", {data + "/mime"});
    // Making the program the default handler belongs to installing only; a removal just has the
    // databases rebuilt.
    if (installed) {
        StartIfInstalled("xdg-mime", {"default", desktop.id + ".desktop", "x-scheme-handler/ftp",
                                      DocumentMimeType(desktop.typeId)});
    }
}

}  // namespace

std::string DocumentMimeType(const std::string& typeId)
{
    return "application/x-" + Lower(typeId);
}

std::string DesktopDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation).toStdString();
}

void InstallDesktopEntry(const DesktopRegistration& desktop)
{
    // An empty id would leave the files without a stem, and an empty data folder would turn their
    // paths into ones at the root.
    if (desktop.id.empty() || desktop.typeId.empty() || DesktopDataFolder().empty())
        return;
    // Both results are stored before they are tested: with the calls inside the condition, ||
    // would skip the second file once the first was written.
    const bool entry = WriteWhenChanged(EntryPath(desktop), EntryText(desktop));
    const bool mime = WriteWhenChanged(MimePackagePath(desktop), MimePackageText(desktop));
    if (entry || mime)
        TellDesktop(desktop, true);
}

void RemoveDesktopEntry(const DesktopRegistration& desktop)
{
    // The type id is not needed here, as the paths depend on the id alone.
    if (desktop.id.empty() || DesktopDataFolder().empty())
        return;
    const bool entry = QFile::remove(EntryPath(desktop));
    const bool mime = QFile::remove(MimePackagePath(desktop));
    if (entry || mime)
        TellDesktop(desktop, false);
}

}  // namespace zl::fw
