#include "framework/notify/download_launch.h"

#include "framework/odlist/file_type_cache.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/message_box.h"

#include <QFileInfo>
#include <QMimeDatabase>
#include <QMimeType>

namespace zl::fw {

namespace {

// Types whose associated program runs them (or hands them to something that does).
constexpr const char* kRunnableTypes[] = {
    "application/x-executable",
    "application/x-sharedlib",
    "application/x-pie-executable",
    "application/x-shellscript",
    "application/x-desktop",
    "application/x-ms-dos-executable",
    "application/x-msdownload",
    "application/x-msi",
    "application/vnd.microsoft.portable-executable",
    "application/x-java-archive",
    "application/vnd.appimage",
    "application/x-perl",
    "application/x-ruby",
    "text/x-python",
    "text/x-python3",
};

bool Runs(const QMimeType& type)
{
    // A script language the database knows by a name of its own still says so.
    if (type.name().contains(QLatin1String("script")))
        return true;
    for (const char* runnable : kRunnableTypes) {
        if (type.inherits(QLatin1String(runnable)))
            return true;
    }
    return false;
}

}  // namespace

bool IsPlainDocument(std::string_view path)
{
    const QString file = ui::ToQString(path);
    const QFileInfo info(file);
    if (info.isExecutable() || !info.isFile())
        return false;
    static const QMimeDatabase database;
    // The name and the contents are both asked: either may be what the desktop goes by.
    return !Runs(database.mimeTypeForFile(file, QMimeDatabase::MatchExtension)) &&
           !Runs(database.mimeTypeForFile(file, QMimeDatabase::MatchContent));
}

void LaunchDownload(const CFileTypeCache& types, std::string_view path)
{
    if (!types.FindProgram(path))
        return;
    if (!IsPlainDocument(path)) {
        const std::string question =
            std::string(path) +
            "\n\nThis file came from a server and may be a program or a script. Open it anyway?";
        if (ui::AfxMessageBox(question, ui::MB_YESNO | ui::MB_ICONWARNING | ui::MB_DEFBUTTON2) !=
            ui::IDYES)
            return;
    }
    types.Launch(path);
}

}  // namespace zl::fw
