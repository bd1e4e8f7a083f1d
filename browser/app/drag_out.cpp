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
    if (doc == nullptr || list == nullptr || !list->GetSelectedItems(nullptr, &files, true) || !files)
        return;
    TempFileDataSource source(GuardedFlag{doc->Lifetime(), &doc->m_bFetchIdle}, this, std::move(files),
                              Qt::LeftButton, false);
    const QPointer<ViewBase> self(this);
    doc->m_bBlockDrops = true;
    // The files are fresh copies of our own: a target that moves them takes nothing from the
    // user, and one that takes only copies gets Copy.
    source.DoDragDrop(list, Qt::CopyAction | Qt::MoveAction, Qt::MoveAction);
    if (!self)
        return;
    doc->m_bBlockDrops = false;
    if (source.HasFiles()) {
        // The target may copy after the drop has ended, or have given up while the files came.
        source.Folder().KeepUntilExit();
        doc->Session().SetLogKind(engine::LogKind::Other);
        doc->Session().GetLog().LogText("The dragged files stay in " + source.Folder().Path() +
                                        " until Haulmark ends.\r\n");
    }
}

}  // namespace zl::browser
