/*
 * Runs file and folder dialogs from a request and answers with a result, through a service that
 * can be replaced. The built-in service converts the filter string with QtFilters, sets up a
 * QFileDialog by kind, runs it through RunModal and reads the choice back only when it was
 * accepted.
 */
#include "platform/ui/services/file_dialog.h"

#include "platform/ui/dialogs/modal_run.h"

#include <QFileDialog>
#include <QStringList>

#include <utility>

namespace zl::ui {

namespace {

class LinuxFileDialogs : public FileDialogService {
public:
    FileDialogResult Run(const FileDialogRequest& request) override
    {
        QFileDialog dialog(request.parent, QString::fromStdString(request.title),
                           QString::fromStdString(request.initialFolder));
        QStringList filters;
        for (const std::string& filter : QtFilters(request.filter))
            filters << QString::fromStdString(filter);
        if (!filters.isEmpty())
            dialog.setNameFilters(filters);
        switch (request.kind) {
        case FileDialogRequest::Kind::Open:
            dialog.setAcceptMode(QFileDialog::AcceptOpen);
            dialog.setFileMode(request.multiple ? QFileDialog::ExistingFiles
                                                : QFileDialog::ExistingFile);
            break;
        case FileDialogRequest::Kind::SaveAs:
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setFileMode(QFileDialog::AnyFile);
            // Qt's option is the negative of the request's flag, hence the negation.
            dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.overwritePrompt);
            dialog.setDefaultSuffix(QString::fromStdString(request.defaultExtension));
            break;
        case FileDialogRequest::Kind::Folder:
            dialog.setFileMode(QFileDialog::Directory);
            dialog.setOption(QFileDialog::ShowDirsOnly, true);
            break;
        }
        if (!request.fileName.empty())
            dialog.selectFile(QString::fromStdString(request.fileName));
        FileDialogResult result;
        // Any other outcome returns the untouched result: not accepted, no paths, filter index 0.
        if (RunModal(&dialog) != QDialog::Accepted)
            return result;
        result.accepted = true;
        for (const QString& path : dialog.selectedFiles())
            result.paths.push_back(path.toStdString());
        // indexOf counts from 0 and gives -1 for no match, so the second filter gives 2 and a
        // dialog without filters gives 0.
        result.filterIndex = static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1;
        return result;
    }
};

FileDialogService*& Current()
{
    static FileDialogService* service = nullptr;
    return service;
}

}  // namespace

FileDialogService& FileDialogs()
{
    static LinuxFileDialogs native;
    return Current() != nullptr ? *Current() : native;
}

FileDialogService* SetFileDialogService(FileDialogService* service)
{
    return std::exchange(Current(), service);
}

// Splits at the bars, then joins the parts in pairs. "A (*.a;*.b)|*.a;*.b||" splits into "A
// (*.a;*.b)", "*.a;*.b" and "", and gives the single filter "A (*.a *.b)".
std::vector<std::string> QtFilters(const std::string& mfcFilter)
{
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    while (start < mfcFilter.size()) {
        const auto bar = mfcFilter.find('|', start);
        const auto end = bar == std::string::npos ? mfcFilter.size() : bar;
        parts.push_back(mfcFilter.substr(start, end - start));
        // When no bar was found, this moves past the end of the string and so ends the loop.
        start = end + 1;
    }
    std::vector<std::string> filters;
    // A last part without a partner is dropped, and an empty description ends the list.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty())
            break;
        std::string patterns = parts[i + 1];
        for (char& ch : patterns) {
            if (ch == ';')
                ch = ' ';
        }
        // Qt reads the patterns from the parentheses, so the description carries them.
        const std::string& description = parts[i];
        // The description's own parentheses are replaced by the real patterns; without any,
        // "Text|*.txt" becomes "Text (*.txt)".
        const auto open = description.find('(');
        filters.push_back(
            (open == std::string::npos ? description + " " : description.substr(0, open)) + "(" +
            patterns + ")");
    }
    return filters;
}

}  // namespace zl::ui
