/*
 * Turns a remote file name into a local path, either directly in the download folder or through a
 * Save As dialog. The name is first cut to its last component and cleaned, and both routes then
 * meet at the same overwrite question. Refusing the overwrite leads back to the dialog, and the
 * loop ends only with an accepted path or a cancelled dialog.
 */
#include "framework/filedialogs/download_file_name.h"

#include "framework/localfiles/file_filter.h"
#include "framework/localfiles/local_file_name.h"
#include "framework/registry/registry_key.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/file_dialog.h"
#include "platform/ui/services/message_box.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace zl::fw {

namespace {

// Read from the registry for each path considered, so a changed setting takes effect without a
// restart.
bool ConfirmsOverwrite()
{
    CRegistryKey key(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General);
    return key.GetDWORD("ConfirmFileOverwrite") != 0;
}

bool Exists(const std::string& path)
{
    return QFileInfo::exists(QString::fromStdString(path));
}

}  // namespace

bool GetDownloadFileName(bool prompt, std::string* name, const std::string& title,
                         const std::string& extensions, const std::string& typeNames,
                         QWidget* parent)
{
    std::string filter;
    std::string defaultExtension;
    BuildFilter(extensions, typeNames, &filter, &defaultExtension);
    // The cleaned name is stored in *name before any dialog opens, which is what the caller finds
    // there after a cancel.
    std::string cleaned(LastNameComponent(*name));
    CleanFileName(cleaned);
    *name = cleaned;
    const std::string folder = DownloadFolder();
    bool dialog = prompt || !IsUsableFileName(cleaned);
    for (;;) {
        std::string path;
        if (dialog) {
            ui::FileDialogRequest request;
            request.kind = ui::FileDialogRequest::Kind::SaveAs;
            request.parent = parent;
            request.title = title;
            request.initialFolder = folder;
            // An unusable name is offered as an empty field instead of being passed to the dialog.
            request.fileName = IsUsableFileName(cleaned) ? cleaned : std::string();
            request.filter = filter;
            request.defaultExtension = defaultExtension;
            // The question below covers both routes; the dialog's own prompt would make the user
            // answer twice.
            request.overwritePrompt = false;
            const ui::FileDialogResult result = ui::FileDialogs().Run(request);
            if (!result.accepted || result.paths.empty())
                return false;
            path = result.paths.front();
        } else {
            const std::string file = defaultExtension.empty() ? cleaned
                                                              : cleaned + "." + defaultExtension;
            path = AddBackslash(folder, file);
        }
        if (ConfirmsOverwrite() && Exists(path)) {
            const int answer = ui::MessageBox(
                parent, path + "\nThis file already exists.\n\nReplace existing file?", title,
                ui::MB_YESNO | ui::MB_ICONEXCLAMATION | ui::MB_DEFBUTTON2);
            if (answer != ui::IDYES) {
                // Without this, the direct route would build the same path again and repeat the
                // question for as long as the user says no.
                dialog = true;
                continue;
            }
        }
        *name = path;
        return true;
    }
}

}  // namespace zl::fw
