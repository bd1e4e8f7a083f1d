#include "platform/ui/docview/document.h"

#include "platform/archive/archive.h"
#include "platform/archive/archive_file.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/single_doc_template.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/message_box.h"

#include <algorithm>
#include <filesystem>

namespace zl::ui {

namespace {

std::string FileTitle(std::string_view path)
{
    return std::filesystem::path(std::string(path)).filename().string();
}

}  // namespace

CDocument::CDocument()
{
    OnCommandId(ID_FILE_SAVE, [this] { DoFileSave(); });
    OnCommandId(ID_FILE_SAVE_AS, [this] { DoSave({}); });
    OnCommandId(ID_FILE_CLOSE, [this] {
        if (SaveModified())
            OnCloseDocument();
    });
}

CDocument::~CDocument()
{
    for (CView* view : m_views)
        view->m_pDocument = nullptr;
    for (const QPointer<CFrameWnd>& frame : m_frames) {
        if (frame)
            frame->m_pDocument = nullptr;
    }
    if (m_pDocTemplate != nullptr)
        m_pDocTemplate->RemoveDocument(this);
}

void CDocument::SetTitle(std::string_view title)
{
    m_strTitle = std::string(title);
    for (CFrameWnd* frame : GetFrames())
        frame->OnUpdateFrameTitle();
}

void CDocument::SetPathName(std::string_view path, bool addToMRU)
{
    m_strPathName = std::string(path);
    SetTitle(FileTitle(path));
    if (addToMRU && AfxGetApp() != nullptr)
        AfxGetApp()->AddToRecentFileList(m_strPathName);
}

void CDocument::AddView(CView* view)
{
    if (view->m_pDocument == this)
        return;
    if (view->m_pDocument != nullptr)
        view->m_pDocument->RemoveView(view);
    m_views.push_back(view);
    view->m_pDocument = this;
}

void CDocument::RemoveView(CView* view)
{
    const auto it = std::find(m_views.begin(), m_views.end(), view);
    if (it == m_views.end())
        return;
    m_views.erase(it);
    view->m_pDocument = nullptr;
}

void CDocument::UpdateAllViews(CView* sender, std::intptr_t hint)
{
    // A view may go away while others update.
    const std::vector<CView*> views = m_views;
    for (CView* view : views) {
        if (view != sender && std::find(m_views.begin(), m_views.end(), view) != m_views.end())
            view->OnUpdate(sender, hint);
    }
}

std::vector<CFrameWnd*> CDocument::GetFrames() const
{
    std::vector<CFrameWnd*> frames;
    for (const QPointer<CFrameWnd>& frame : m_frames) {
        if (frame)
            frames.push_back(frame.data());
    }
    return frames;
}

void CDocument::AddFrame(CFrameWnd* frame)
{
    m_frames.emplace_back(frame);
}

void CDocument::RemoveFrame(CFrameWnd* frame)
{
    std::erase_if(m_frames, [frame](const QPointer<CFrameWnd>& f) { return !f || f == frame; });
}

bool CDocument::OnNewDocument()
{
    DeleteContents();
    m_strPathName.clear();
    SetModifiedFlag(false);
    return true;
}

bool CDocument::ReadFileBytes(const std::string& path, std::vector<std::uint8_t>* bytes,
                              std::string* error) const
{
    if (m_bCompoundFile) {
        std::optional<CompoundFile> file = ReadCompoundFile(path, error);
        if (!file)
            return false;
        *bytes = std::move(file->contents);
        return true;
    }
    std::optional<std::vector<std::uint8_t>> file = ReadArchiveFile(path, error);
    if (!file)
        return false;
    *bytes = std::move(*file);
    return true;
}

bool CDocument::OnOpenDocument(const std::string& path)
{
    std::vector<std::uint8_t> bytes;
    std::string error;
    if (!ReadFileBytes(path, &bytes, &error)) {
        AfxMessageBox("Failed to open document.\n\n" + path + "\n" + error,
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    DeleteContents();
    SetModifiedFlag(true);  // modified while it is being read
    try {
        CArchive ar(CArchive::load, std::move(bytes));
        Serialize(ar);
    } catch (const ArchiveError&) {
        DeleteContents();
        SetModifiedFlag(false);
        AfxMessageBox("Unexpected file format.\n\n" + path, MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

bool CDocument::OnSaveDocument(const std::string& path)
{
    CArchive ar(CArchive::store);
    Serialize(ar);
    std::string error;
    const bool written = m_bCompoundFile
                             ? WriteCompoundFile(path, CompoundFile{m_storageClassId, ar.Bytes()},
                                                 m_newFilePermissions, &error)
                             : WriteArchiveFile(path, ar.Bytes(), &error);
    if (!written) {
        AfxMessageBox("Failed to save document.\n\n" + path + "\n" + error,
                      MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    SetModifiedFlag(false);
    return true;
}

void CDocument::OnCloseDocument()
{
    // The frames go first: they may still ask the document while they are destroyed.
    for (CFrameWnd* frame : GetFrames())
        frame->DestroyWindow();
    DeleteContents();
    if (m_bAutoDelete)
        delete this;
}

void CDocument::Serialize(CArchive&)
{
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    std::string name = m_strPathName.empty() ? m_strTitle : m_strPathName;
    if (name.empty())
        name = "Untitled";
    switch (AfxMessageBox("Save changes to " + name + "?", MB_YESNOCANCEL | MB_ICONEXCLAMATION)) {
    case IDCANCEL: return false;
    case IDYES: return DoFileSave();
    default: return true;
    }
}

bool CDocument::CanCloseFrame(CFrameWnd*)
{
    return SaveModified();
}

bool CDocument::DoSave(std::string_view path, bool replace)
{
    std::string name(path);
    if (name.empty()) {
        name = m_strPathName;
        if (replace && name.empty())
            name = ProposeFileName();
        WinApp* app = AfxGetApp();
        if (app == nullptr || !app->DoPromptFileName(name, replace ? "Save As" : "Save Copy As",
                                                     false, m_pDocTemplate))
            return false;
    }
    if (!OnSaveDocument(name))
        return false;
    if (replace)
        SetPathName(name);
    return true;
}

std::string CDocument::TemplateExtension() const
{
    std::string extension;
    if (m_pDocTemplate == nullptr ||
        !m_pDocTemplate->GetDocString(extension, CSingleDocTemplate::filterExt) ||
        extension.empty() || extension.front() != '.')
        return {};
    return extension;
}

std::string CDocument::ProposeFileName() const
{
    std::string name = m_strTitle;
    const std::size_t bad = name.find_first_of(" #%;/\\");
    if (bad != std::string::npos)
        name.resize(bad);
    return name + TemplateExtension();
}

bool CDocument::DoFileSave()
{
    return DoSave(m_strPathName);
}

}  // namespace zl::ui
