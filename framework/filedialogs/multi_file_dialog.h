#pragma once

// CMultiFileDialog: an Open dialog in which several files of one folder can be chosen at once,
// and the choice read back as the folder and a list of names, each followed by "|".

#include "platform/ui/services/file_dialog.h"

#include <string>
#include <vector>

class QWidget;

namespace zl::fw {

class CMultiFileDialog {
public:
    CMultiFileDialog(std::string defaultExtension, std::string fileName, std::string filter,
                     QWidget* parent);

    void SetTitle(std::string title) { m_request.title = std::move(title); }
    // IDOK or IDCANCEL.
    int DoModal();
    // Fills m_strNames and m_strFolder from the choice; false when nothing was chosen. Files
    // outside the first one's folder are left out, since a name is read against the folder.
    bool ParseResult();
    // The chosen files' full paths, as the dialog gave them.
    [[nodiscard]] const std::vector<std::string>& Paths() const { return m_result.paths; }

    std::string m_strNames;
    std::string m_strFolder;

private:
    ui::FileDialogRequest m_request;
    ui::FileDialogResult m_result;
};

}  // namespace zl::fw
