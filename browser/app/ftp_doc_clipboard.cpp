// The site document's clipboard commands: Copy fetches the selected remote files into a
// folder of their own and puts the local copies on the clipboard as a URI list, the form file
// managers paste; Paste sends the local files that a file manager's Copy put there.

#include "browser/app/ftp_doc.h"

#include "browser/app/temp_file_data_source.h"
#include "browser/app/view_base.h"
#include "browser/panes/drop_sink.h"
#include "browser/panes/flist.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/services/clipboard_service.h"

#include <QGuiApplication>

namespace zl::browser {

void CFtpDoc::AddClipboardCommands()
{
    OnCommandId(ui::ID_EDIT_COPY, [this] { OnEditCopy(); });
    OnUpdateCommandUI(ui::ID_EDIT_COPY, [this](ui::CmdUI& ui) { OnUpdateEditCopy(ui); });
    OnCommandId(ui::ID_EDIT_PASTE, [this] { OnEditPaste(); });
    OnUpdateCommandUI(ui::ID_EDIT_PASTE, [this](ui::CmdUI& ui) { OnUpdateEditPaste(ui); });
    WatchClipboard();
}

void CFtpDoc::WatchClipboard()
{
    if (QGuiApplication::instance() == nullptr)
        return;
    // Asked once per change, not at every idle update: a clipboard of another program answers
    // only after a round trip.
    const auto update = [this] { m_bClipboardHasFiles = HasDroppedFiles(ui::Clipboard().Data()); };
    QObject::connect(&ui::Clipboard(), &ui::ClipboardService::Changed, &m_reaper, update);
    update();
}

void CFtpDoc::OnEditCopy()
{
    ViewBase* view = GetSplitter();
    FList* list = view != nullptr ? view->GetFileList() : nullptr;
    std::unique_ptr<engine::ItemList> files;
    if (!m_bFetchIdle || list == nullptr || !list->GetSelectedItems(nullptr, &files, true) ||
        !files)
        return;
    auto source = std::make_unique<TempFileDataSource>(GuardedFlag{Lifetime(), &m_bFetchIdle}, view,
                                                       view, std::move(files), Qt::NoButton, true);
    // A failed fetch leaves the clipboard as it was.
    if (!source->HasFiles())
        return;
    source.release()->SetClipboard();
}

void CFtpDoc::OnUpdateEditCopy(ui::CmdUI& ui)
{
    ViewBase* view = GetSplitter();
    const FList* list = view != nullptr ? view->GetFileList() : nullptr;
    std::unique_ptr<engine::ItemList> files;
    ui.Enable(list != nullptr && list->GetSelectedItems(nullptr, &files, false) && files);
}

void CFtpDoc::OnEditPaste()
{
    ViewBase* view = GetSplitter();
    const QMimeData* data = ui::Clipboard().Data();
    if (view == nullptr || !HasName() || !HasDroppedFiles(data))
        return;
    // Into the folder the list shows, refreshed as drops are.
    view->UploadDroppedFiles(DroppedFiles(data), nullptr, view->WantsHostRefresh());
}

void CFtpDoc::OnUpdateEditPaste(ui::CmdUI& ui)
{
    ui.Enable(HasName() && m_bClipboardHasFiles);
}

}  // namespace zl::browser
