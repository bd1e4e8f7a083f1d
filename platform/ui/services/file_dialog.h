#pragma once

// File dialogs go through a service: on Linux a QFileDialog; in tests a fake that answers
// from a script. Filters are written as MFC writes them: "Text Files (*.txt)|*.txt|All
// Files (*.*)|*.*||".

#include <string>
#include <vector>

class QWidget;

namespace zl::ui {

struct FileDialogRequest {
    enum class Kind { Open, SaveAs, Folder };

    Kind kind = Kind::Open;
    QWidget* parent = nullptr;
    std::string title;
    std::string initialFolder;
    std::string fileName;          // proposed name (Save As) or selection (Open)
    std::string filter;            // MFC form, see above
    std::string defaultExtension;  // added to a saved name without one ("txt", no dot)
    bool multiple = false;         // Open: several files may be chosen
    bool overwritePrompt = true;   // Save As: ask before replacing a file
};

struct FileDialogResult {
    bool accepted = false;
    std::vector<std::string> paths;  // absolute paths; one unless several were allowed
    int filterIndex = 0;             // 1-based, as MFC gives it
};

class FileDialogService {
public:
    virtual ~FileDialogService() = default;
    virtual FileDialogResult Run(const FileDialogRequest& request) = 0;
};

[[nodiscard]] FileDialogService& FileDialogs();
// Installs `service` (nullptr: the Linux one) and returns the one it replaces.
FileDialogService* SetFileDialogService(FileDialogService* service);

// "Text Files (*.txt)|*.txt||" as Qt's "Text Files (*.txt)" filter list.
[[nodiscard]] std::vector<std::string> QtFilters(const std::string& mfcFilter);

}  // namespace zl::ui
