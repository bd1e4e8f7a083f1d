/*
 * Asks the user for local files through two dialogs that share BuildFilter for their type list and
 * default extension. The outputs differ on cancel: PromptOpenFiles empties its strings, while
 * PromptOpenFile leaves the caller's path as it was.
 */
#include "framework/olebase/open_file_prompts.h"

#include "framework/olebase/file_filter.h"
#include "framework/olebase/multi_file_dialog.h"
#include "platform/ui/file_dialog.h"
#include "platform/ui/win_codes.h"

namespace zl::fw {

bool PromptOpenFiles(std::string* names, std::string* folder, const std::string& title,
                     const std::string& extensions, const std::string& typeNames,
                     QWidget* parent)
{
    // Cleared before the dialog runs, so every false return leaves both empty.
    names->clear();
    folder->clear();
    std::string filter;
    std::string defaultExtension;
    BuildFilter(extensions, typeNames, &filter, &defaultExtension);
    CMultiFileDialog dialog(defaultExtension, {}, filter, parent);
    dialog.SetTitle(title);
    // ParseResult runs only after OK, and its failure counts as a cancel.
    if (dialog.DoModal() != ui::IDOK || !dialog.ParseResult())
        return false;
    *names = dialog.m_strNames;
    *folder = dialog.m_strFolder;
    return true;
}

bool PromptOpenFile(std::string* path, const std::string& title, const std::string& extensions,
                    const std::string& typeNames, QWidget* parent)
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::Kind::Open;
    request.parent = parent;
    request.title = title;
    request.fileName = *path;
    BuildFilter(extensions, typeNames, &request.filter, &request.defaultExtension);
    const ui::FileDialogResult result = ui::FileDialogs().Run(request);
    // An accepted dialog without a path is also treated as no choice, which keeps front() off an
    // empty list.
    if (!result.accepted || result.paths.empty())
        return false;
    *path = result.paths.front();
    return true;
}

}  // namespace zl::fw
