// The site document's services to the panes and the frame: the panes' fallback drop sink,
// the commands that act on the panes, and the refusal to close while transfers run.

#include "browser/app/command_ids.h"
#include "browser/app/ftp_doc.h"
#include "browser/app/view_base.h"
#include "browser/panes/flist.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/services/message_box.h"

#include <QMimeData>
#include <QPointer>
#include <QTimer>

namespace zl::browser {

namespace {

// How often a close that waits for the session to return from its call is tried again.
constexpr int kCloseRetryMs = 200;

}  // namespace

unsigned CFtpDoc::DragEnter(QWidget* window, const QMimeData* data, unsigned keyState, QPoint point)
{
    return DragOver(window, data, keyState, point);
}

void CFtpDoc::DragLeave(QWidget*)
{
}

unsigned CFtpDoc::DragOver(QWidget*, const QMimeData* data, unsigned, QPoint)
{
    if (m_bBlockDrops || data == nullptr)
        return DROPEFFECT_NONE;
    // An upload is only queued and can still fail: the source keeps its files.
    return OffersFiles(data) || data->hasText() ? DROPEFFECT_COPY : DROPEFFECT_NONE;
}

unsigned CFtpDoc::DragScroll(QWidget*, unsigned, QPoint)
{
    return DROPEFFECT_NONE;
}

bool CFtpDoc::Drop(QWidget*, const QMimeData* data, unsigned, QPoint)
{
    ViewBase* view = GetSplitter();
    if (m_bBlockDrops || view == nullptr || !HasDroppedFiles(data))
        return false;
    return view->UploadDroppedFiles(DroppedFiles(data), nullptr, view->WantsHostRefresh());
}

bool CFtpDoc::CanCloseFrame(ui::CFrameWnd* frame)
{
    if (m_comm->IsDispatching()) {
        // The session is inside one of its calls (a question to the user, say): going now
        // would pull it from under that call.
        const QPointer<ui::CFrameWnd> target(frame);
        QTimer::singleShot(kCloseRetryMs, &m_reaper, [target] {
            if (target)
                target->close();
        });
        return false;
    }
    if (!m_bFetchIdle || m_comm->IsFileTransferRunning() || m_comm->HasTransfers()) {
        ui::AfxMessageBox(kTransfersPending, ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    return COleBaseDoc::CanCloseFrame(frame);
}

void CFtpDoc::AddPaneCommands()
{
    const auto withSite = [this](void (ViewBase::*operation)()) {
        return [this, operation] {
            if (ViewBase* view = GetSplitter(); view != nullptr && HasName())
                (view->*operation)();
        };
    };
    OnCommandId(ID_FILES_RETRIEVE, withSite(&ViewBase::RetrieveSelected));
    OnCommandId(ID_FILES_SEND, withSite(&ViewBase::SendFiles));
    OnCommandId(ui::ID_EDIT_CLEAR, withSite(&ViewBase::DeleteSelected));
    OnCommandId(ID_VIEW_REFRESH, withSite(&ViewBase::Refresh));

    const auto selection = [this](bool filesOnly) {
        ViewBase* view = GetSplitter();
        FList* list = view != nullptr ? view->GetFileList() : nullptr;
        std::unique_ptr<engine::ItemList> files;
        if (list == nullptr || !HasName())
            return false;
        return filesOnly ? list->GetSelectedItems(nullptr, &files, false)
                         : list->GetSelectedCount() > 0;
    };
    OnUpdateCommandUI(ID_FILES_RETRIEVE,
                      [selection](ui::CmdUI& ui) { ui.Enable(selection(true)); });
    OnUpdateCommandUI(ui::ID_EDIT_CLEAR,
                      [selection](ui::CmdUI& ui) { ui.Enable(selection(false)); });
    OnUpdateCommandUI(ID_FILES_SEND, [this](ui::CmdUI& ui) { ui.Enable(HasName()); });
}

}  // namespace zl::browser
