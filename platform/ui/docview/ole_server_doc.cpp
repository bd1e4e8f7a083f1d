#include "platform/ui/docview/ole_server_doc.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/create_context.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/ole_container.h"
#include "platform/ui/docview/ole_ip_frame_wnd.h"
#include "platform/ui/docview/ole_server_item.h"
#include "platform/ui/docview/single_doc_template.h"
#include "platform/ui/docview/win_app.h"

#include <QVBoxLayout>

namespace zl::ui {

COleServerDoc::COleServerDoc() = default;

COleServerDoc::~COleServerDoc()
{
    DeactivateInPlace();
    if (m_pEmbeddedItem != nullptr)
        m_pEmbeddedItem->m_pDocument = nullptr;
}

void COleServerDoc::SetClientSite(OleContainer* site, bool embedded)
{
    m_pClientSite = site;
    m_bEmbedded = site != nullptr && embedded;
    // An embedded document's frames offer the container's commands (Update, Save Copy As).
    for (CFrameWnd* frame : GetFrames())
        frame->OnUpdateFrameMenu();
}

COleServerItem* COleServerDoc::GetEmbeddedItem()
{
    if (m_pEmbeddedItem == nullptr)
        m_pEmbeddedItem = OnGetEmbeddedItem();
    return m_pEmbeddedItem;
}

COleServerItem* COleServerDoc::OnGetEmbeddedItem()
{
    return nullptr;
}

void COleServerDoc::ItemGone(COleServerItem* item)
{
    if (m_pEmbeddedItem == item)
        m_pEmbeddedItem = nullptr;
}

void COleServerDoc::OnSetHostNames(std::string_view, std::string_view object)
{
    SetTitle(object);
}

void COleServerDoc::OnShowDocument(bool show)
{
    for (CFrameWnd* frame : GetFrames())
        frame->ActivateFrame(show ? -1 : SW_HIDE);
}

bool COleServerDoc::ActivateInPlace()
{
    if (m_pInPlaceFrame || m_pClientSite == nullptr || GetDocTemplate() == nullptr)
        return false;
    COleIPFrameWnd* frame = GetDocTemplate()->CreateInPlaceFrame();
    if (frame == nullptr)
        return false;
    frame->SetContainer(m_pClientSite);
    CCreateContext context;
    context.m_pCurrentDoc = this;
    context.m_newView = GetDocTemplate()->GetViewFactory();
    context.m_pNewDocTemplate = GetDocTemplate();
    if (!frame->LoadFrame(&context)) {
        delete frame;
        return false;
    }
    m_pInPlaceFrame = frame;
    // Without its bars the frame still works: the container simply shows none of ours.
    frame->OnCreateControlBars(m_pClientSite->InPlaceFrame(), m_pClientSite->InPlaceDocFrame());
    if (QWidget* site = m_pClientSite->InPlaceSiteWindow()) {
        // The frame fills the container's site and follows its size.
        frame->setParent(site, Qt::Widget);
        QLayout* fill = site->layout();
        if (fill == nullptr) {
            fill = new QVBoxLayout(site);
            fill->setContentsMargins(0, 0, 0, 0);
        }
        fill->addWidget(frame);
    }
    frame->InitialUpdateFrame(this, true);
    if (WinApp* app = AfxGetApp())
        app->SetActiveWnd(frame);
    return true;
}

void COleServerDoc::DeactivateInPlace()
{
    if (!m_pInPlaceFrame)
        return;
    COleIPFrameWnd* frame = m_pInPlaceFrame.data();
    m_pInPlaceFrame = nullptr;
    if (WinApp* app = AfxGetApp(); app != nullptr && app->GetActiveWnd() == frame)
        app->SetActiveWnd(nullptr);
    frame->DestroyWindow();
}

bool COleServerDoc::OnUpdateDocument()
{
    if (m_pClientSite == nullptr)
        return false;
    m_pClientSite->SaveObject();
    SetModifiedFlag(false);
    return true;
}

bool COleServerDoc::SaveModified()
{
    if (m_pClientSite != nullptr) {
        if (!IsInPlaceActive() && IsModified())
            OnUpdateDocument();
        return true;
    }
    return CDocument::SaveModified();
}

}  // namespace zl::ui
