/*
 * Collects the dialog's settings in a request, runs it, and splits the resulting full paths into
 * one folder and a joined list of names. DoModal must run before ParseResult, which works on the
 * stored result.
 */
#include "framework/filedialogs/multi_file_dialog.h"

#include "platform/ui/controls/win_codes.h"

namespace zl::fw {

namespace {

// The folder of an absolute path, without its trailing separator unless it is the root.
std::string FolderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

}  // namespace

CMultiFileDialog::CMultiFileDialog(std::string defaultExtension, std::string fileName,
                                   std::string filter, QWidget* parent)
{
    m_request.kind = ui::FileDialogRequest::Kind::Open;
    m_request.parent = parent;
    m_request.fileName = std::move(fileName);
    m_request.filter = std::move(filter);
    m_request.defaultExtension = std::move(defaultExtension);
    m_request.multiple = true;
}

int CMultiFileDialog::DoModal()
{
    m_result = ui::FileDialogs().Run(m_request);
    return m_result.accepted ? ui::IDOK : ui::IDCANCEL;
}

bool CMultiFileDialog::ParseResult()
{
    // A result without any accepted path leaves both strings untouched.
    if (!m_result.accepted || m_result.paths.empty())
        return false;
    const std::string folder = FolderOf(m_result.paths.front());
    if (folder.empty())
        return false;
    m_strFolder = folder;
    for (const std::string& path : m_result.paths) {
        // The length test drops a path with nothing after its folder, such as "/home/u/". The root
        // already ends in its separator, so no extra character is counted for it.
        if (FolderOf(path) != folder || path.size() <= folder.size() + (folder == "/" ? 0 : 1))
            continue;
        // For "/home/u/a.txt" the folder has 7 characters and the name starts at 8; for "/a.txt"
        // it starts at 1. Two files give "a.txt|b.txt|".
        m_strNames += path.substr(folder == "/" ? 1 : folder.size() + 1);
        m_strNames += '|';
    }
    return !m_strNames.empty();
}

}  // namespace zl::fw
