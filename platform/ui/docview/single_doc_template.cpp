#include "platform/ui/docview/single_doc_template.h"

#include "platform/module/module.h"
#include "platform/ui/docview/create_context.h"
#include "platform/ui/docview/document.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/ole_ip_frame_wnd.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/menu.h"

#include <vector>

namespace zl::ui {

CSingleDocTemplate::CSingleDocTemplate(unsigned resourceId, DocumentFactory newDocument,
                                       FrameFactory newFrame, ViewFactory newView)
    : m_nIDResource(resourceId),
      m_newDocument(std::move(newDocument)),
      m_newFrame(std::move(newFrame)),
      m_newView(std::move(newView))
{
}

CSingleDocTemplate::~CSingleDocTemplate()
{
    DestroyAcceleratorTable(m_hAccel);
    DestroyAcceleratorTable(m_hAccelEmbedding);
    DestroyAcceleratorTable(m_hAccelInPlace);
    if (m_pOnlyDoc != nullptr) {
        CDocument* document = m_pOnlyDoc;
        m_pOnlyDoc = nullptr;
        document->m_pDocTemplate = nullptr;
        for (CFrameWnd* frame : document->GetFrames())
            delete frame;
        delete document;
    }
}

bool CSingleDocTemplate::GetDocString(std::string& text, DocStringIndex index) const
{
    text.clear();
    std::vector<char> buffer(1024);
    if (LoadString(ProgramModule(), m_nIDResource, buffer.data(),
                   static_cast<int>(buffer.size())) <= 0)
        return false;
    const std::string_view all(buffer.data());
    std::size_t start = 0;
    for (int field = 0; field < index; ++field) {
        start = all.find('\n', start);
        if (start == std::string_view::npos)
            return false;
        ++start;
    }
    const std::size_t end = all.find('\n', start);
    text = std::string(all.substr(start, end == std::string_view::npos ? end : end - start));
    return true;
}

std::string CSingleDocTemplate::GetFilter() const
{
    std::string name;
    std::string extension;
    if (!GetDocString(name, filterName) || name.empty() || !GetDocString(extension, filterExt) ||
        extension.empty())
        return {};
    return name + "|*" + extension + "|";
}

void CSingleDocTemplate::SetDefaultTitle(CDocument* document) const
{
    std::string title;
    if (!GetDocString(title, docName) || title.empty())
        title = "Untitled";
    document->SetTitle(title);
}

void CSingleDocTemplate::SetServerInfo(unsigned embeddingId, unsigned inPlaceId,
                                       InPlaceFrameFactory newFrame)
{
    m_menuEmbedding = LoadMenuTemplate(nullptr, embeddingId);
    m_menuInPlace = LoadMenuTemplate(nullptr, inPlaceId);
    DestroyAcceleratorTable(m_hAccelEmbedding);
    DestroyAcceleratorTable(m_hAccelInPlace);
    m_hAccelEmbedding = LoadAccelerators(nullptr, embeddingId);
    m_hAccelInPlace = LoadAccelerators(nullptr, inPlaceId);
    m_newInPlaceFrame = std::move(newFrame);
}

void CSingleDocTemplate::LoadOwnResources()
{
    if (m_bResourcesLoaded)
        return;
    m_bResourcesLoaded = true;
    m_menu = LoadMenuTemplate(nullptr, m_nIDResource);
    m_hAccel = LoadAccelerators(nullptr, m_nIDResource);
}

const MenuTemplate& CSingleDocTemplate::GetMenu()
{
    LoadOwnResources();
    return m_menu;
}

HACCEL CSingleDocTemplate::GetAccelTable()
{
    LoadOwnResources();
    return m_hAccel;
}

CFrameWnd* CSingleDocTemplate::CreateNewFrame(CDocument* document)
{
    CFrameWnd* frame = m_newFrame ? m_newFrame() : nullptr;
    if (frame == nullptr)
        return nullptr;
    CCreateContext context;
    context.m_pCurrentDoc = document;
    context.m_newView = m_newView;
    context.m_pNewDocTemplate = this;
    if (!frame->LoadFrame(&context)) {
        delete frame;
        return nullptr;
    }
    return frame;
}

CDocument* CSingleDocTemplate::OpenDocumentFile(std::string_view path, bool makeVisible)
{
    CDocument* document = m_pOnlyDoc;
    CFrameWnd* frame = nullptr;
    bool created = false;
    if (document != nullptr) {
        if (!document->SaveModified())
            return nullptr;
        const std::vector<CFrameWnd*> frames = document->GetFrames();
        frame = frames.empty() ? nullptr : frames.front();
    } else {
        document = m_newDocument ? m_newDocument() : nullptr;
        if (document == nullptr)
            return nullptr;
        document->m_pDocTemplate = this;
        m_pOnlyDoc = document;
        created = true;
        frame = CreateNewFrame(document);
        if (frame == nullptr) {
            delete document;
            return nullptr;
        }
    }

    const bool loaded = path.empty() ? (SetDefaultTitle(document), document->OnNewDocument())
                                     : document->OnOpenDocument(std::string(path));
    if (!loaded) {
        if (created) {
            frame->DestroyWindow();
            delete document;
        }
        return nullptr;
    }
    if (!path.empty())
        document->SetPathName(path);

    WinApp* app = AfxGetApp();
    if (created && app != nullptr && app->GetMainWnd() == nullptr)
        app->SetMainWnd(frame);
    if (frame != nullptr)
        frame->InitialUpdateFrame(document, makeVisible);
    return document;
}

void CSingleDocTemplate::RemoveDocument(CDocument* document)
{
    if (m_pOnlyDoc == document)
        m_pOnlyDoc = nullptr;
    document->m_pDocTemplate = nullptr;
}

COleIPFrameWnd* CSingleDocTemplate::CreateInPlaceFrame() const
{
    return m_newInPlaceFrame ? m_newInPlaceFrame() : nullptr;
}

}  // namespace zl::ui
