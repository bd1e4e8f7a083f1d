// Dragging remote files out of the file list to another program: the files are fetched when
// the drop target asks for them, once the mouse button is up, into a folder of their own.

#include "browser/app/ftp_doc.h"
#include "browser/app/temp_file_data_source.h"
#include "browser/app/view_base.h"
#include "browser/panes/flist.h"

#include <QPointer>

namespace zl::browser {

void ViewBase::BeginDragOut()
{
    CFtpDoc* doc = GetDocument();
    FList* list = GetFileList();
    std::unique_ptr<engine::ItemList> files;
    if (doc == nullptr || list == nullptr || !list->GetSelectedItems(nullptr, &files, true) ||
        !files)
        return;
    // On X11 the drop target asks for the files after the drag has returned: the drag owns its
    // data source, which goes when the drop has finished.
    auto* source = new TempFileDataSource(GuardedFlag{doc->Lifetime(), &doc->m_bFetchIdle}, this,
                                          this, std::move(files), Qt::LeftButton, false);
    const QPointer<ViewBase> self(this);
    source->onHandedOver = [self](const std::string& folder) {
        CFtpDoc* owner = self ? self->GetDocument() : nullptr;
        if (owner == nullptr)
            return;
        owner->Session().SetLogKind(engine::LogKind::Other);
        owner->Session().GetLog().LogText("The dragged files stay in " + folder +
                                          " until Haulmark ends.\r\n");
    };
    doc->m_bBlockDrops = true;
    // The files are fresh copies of our own: a target that moves them takes nothing from the
    // user, and one that takes only copies gets Copy.
    source->DoDragDrop(list, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction, true);
    if (self)
        doc->m_bBlockDrops = false;
}

}  // namespace zl::browser
