/*
 * Runs Open dialogs and hands the choice back in three shapes: names with a common folder, a list
 * of full paths, or a single path. The two prompts for several files share ChooseFiles and differ
 * only in how they read the finished dialog. The single prompt sends its request straight to the
 * dialog service. Each returns false when the user cancels or nothing was chosen.
 */
#include "framework/filedialogs/open_file_prompts.h"

#include "framework/filedialogs/multi_file_dialog.h"
#include "framework/localfiles/file_filter.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/file_dialog.h"

#include <memory>

namespace zl::fw {

namespace {

// The Open dialog for several files, once it was answered with OK; null when cancelled.
std::unique_ptr<CMultiFileDialog> ChooseFiles(const std::string& title,
                                              const std::string& extensions,
                                              const std::string& typeNames, QWidget* parent)
{
    // BuildFilter turns the extension and type-name strings into the dialog's filter and default
    // extension.
    std::string filter;
    std::string defaultExtension;
    BuildFilter(extensions, typeNames, &filter, &defaultExtension);
    auto dialog = std::make_unique<CMultiFileDialog>(defaultExtension, std::string(), filter,
                                                     parent);
    dialog->SetTitle(title);
    if (dialog->DoModal() != ui::IDOK)
        return nullptr;
    // The dialog object itself is returned because its result lives in it: one caller parses it,
    // the other takes the raw paths.
    return dialog;
}

}  // namespace

bool PromptOpenFiles(std::string* names, std::string* folder, const std::string& title,
                     const std::string& extensions, const std::string& typeNames, QWidget* parent)
{
    // Cleared before the dialog runs, so every failing exit leaves both strings empty.
    names->clear();
    folder->clear();
    const std::unique_ptr<CMultiFileDialog> dialog = ChooseFiles(title, extensions, typeNames,
                                                                 parent);
    // An accepted dialog can still fail here, when its paths yield no folder or no names.
    if (!dialog || !dialog->ParseResult())
        return false;
    *names = dialog->m_strNames;
    *folder = dialog->m_strFolder;
    return true;
}

bool PromptOpenFilePaths(std::vector<std::string>* paths, const std::string& title,
                         const std::string& extensions, const std::string& typeNames,
                         QWidget* parent)
{
    paths->clear();
    const std::unique_ptr<CMultiFileDialog> dialog = ChooseFiles(title, extensions, typeNames,
                                                                 parent);
    // ParseResult is not called on this route, so files from different folders all stay in the
    // list.
    if (!dialog)
        return false;
    *paths = dialog->Paths();
    return !paths->empty();
}

bool PromptOpenFile(std::string* path, const std::string& title, const std::string& extensions,
                    const std::string& typeNames, QWidget* parent)
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::Kind::Open;
    request.parent = parent;
    request.title = title;
    // The caller's path doubles as the suggested name. It is overwritten only on success, so a
    // cancel leaves it as it was, unlike the prompts for several files, which clear their outputs
    // first.
    request.fileName = *path;
    // The filter and default extension are written directly into the request.
    BuildFilter(extensions, typeNames, &request.filter, &request.defaultExtension);
    const ui::FileDialogResult result = ui::FileDialogs().Run(request);
    if (!result.accepted || result.paths.empty())
        return false;
    *path = result.paths.front();
    return true;
}

}  // namespace zl::fw
