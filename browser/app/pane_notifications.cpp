// The panes' notifications other than the tree's selection, and their context menus.

#include "browser/app/command_ids.h"
#include "browser/app/ftp_doc.h"
#include "browser/app/view_base.h"
#include "browser/panes/dl_view.h"
#include "browser/panes/dlist.h"
#include "browser/panes/fl_view.h"
#include "browser/panes/flist.h"
#include "framework/odlist/list_notifier.h"
#include "platform/module/module_table.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/menu.h"

#include <QMenu>

#include <memory>

namespace zl::browser {

namespace {

// The pane menus as they appear, one item a line.
// clang-format off
const ModuleMenu kPaneMenus{
    kPaneMenu,
    {
        {"Folders",
         {{ID_FILES_RETRIEVE, "&Retrieve"},
          {},
          {ui::ID_EDIT_CUT, "Cu&t"},
          {ui::ID_EDIT_COPY, "&Copy"},
          {ui::ID_EDIT_PASTE, "&Paste"},
          {},
          {ui::ID_EDIT_CLEAR, "&Delete"},
          {},
          {ID_FILES_PROPERTIES, "Properties"}}},
        {"Files",
         {{ID_FILES_RETRIEVE, "&Retrieve"},
          {},
          {ui::ID_EDIT_COPY, "&Copy"},
          {ui::ID_EDIT_PASTE, "&Paste"},
          {},
          {ui::ID_EDIT_CLEAR, "&Delete"},
          {},
          {ID_FILES_PROPERTIES, "Properties"}}},
        {"LView",
         {{ID_VIEW_LARGE_ICONS, "Lar&ge Icons"},
          {ID_VIEW_SMALL_ICONS, "S&mall Icons"},
          {ID_VIEW_LIST, "&List"},
          {ID_VIEW_DETAILS, "&Details"},
          {},
          {"Arrange &Icons",
           {{ID_VIEW_BY_NAME, "by &Name"},
            {ID_VIEW_BY_TYPE, "by &Type"},
            {ID_VIEW_BY_SIZE, "by Si&ze"},
            {ID_VIEW_BY_DATE, "by &Date"},
            {},
            {ID_VIEW_AUTO_ARRANGE, "&Auto Arrange"}}},
          {ID_VIEW_LINE_UP, "Lin&e up Icons"},
          {},
          {ID_FILES_NEW_FOLDER, "&Create Directory..."},
          {},
          {ui::ID_EDIT_PASTE, "&Paste\tCtrl+V"}}},
    }};
// clang-format on

bool IsWithin(const QWidget* widget, const QWidget* ancestor)
{
    // Either pointer may be null, which counts as outside. The equality test stands beside
    // isAncestorOf because that call is false for the widget itself.
    return widget != nullptr && ancestor != nullptr &&
           (widget == ancestor || ancestor->isAncestorOf(widget));
}

// Where a menu asked for from the keyboard opens: below the focused (or first selected) item.
QPoint KeyboardMenuPoint(const FList& list)
{
    int item = list.GetNextItem(-1, fw::LVNI_FOCUSED);
    if (item < 0)
        item = list.GetNextItem(-1, fw::LVNI_SELECTED);
    // An empty list, or one with neither focus nor selection, opens the menu at its top left
    // corner.
    if (item < 0)
        return list.mapToGlobal(QPoint(0, 0));
    const QRect rect = list.GetItemRect(item);
    // One row height in from the left edge: an item at left 0, top 32 and 16 pixels high has its
    // bottom at 47, so the menu opens at (16, 47) in the list's coordinates.
    return list.mapToGlobal(QPoint(rect.left() + rect.height(), rect.bottom()));
}

}  // namespace

// The click may land on a child widget inside a pane, so each pane is tested with everything it
// contains. False tells the caller that the point lies in neither pane and no menu was tried.
bool ViewBase::OnContextMenu(QWidget* clicked, QPoint screenPos)
{
    const QWidget* treePane = GetPane(0, 0);
    const QWidget* listPane = GetPane(0, 1);
    if (IsWithin(clicked, treePane)) {
        ShowTreeMenu(screenPos);
        return true;
    }
    if (IsWithin(clicked, listPane)) {
        ShowListMenu(screenPos);
        return true;
    }
    return false;
}

void ViewBase::ShowListMenu(QPoint screenPos)
{
    FList* list = GetFileList();
    auto* frame = dynamic_cast<ui::CFrameWnd*>(ui::AfxGetMainWnd());
    // Without a frame window there is no command route, so a menu could be shown but its items
    // would reach nobody.
    if (list == nullptr || frame == nullptr)
        return;
    // The loaded menu is owned here until the function returns, which keeps the submenu taken from
    // it valid while TrackPopupMenu runs.
    const std::unique_ptr<QMenu> menu(ui::LoadMenu(this, ProgramModule(), kPaneMenu));
    // A selection brings up the commands on files, and an empty one the commands on the view
    // itself (icon size, order, new folder, paste).
    QMenu* popup = ui::GetSubMenu(menu.get(),
                                  list->GetSelectedCount() > 0 ? kFilesMenu : kListViewMenu);
    if (popup == nullptr)
        return;
    // The point (-1, -1) stands for a menu asked for from the keyboard, with no mouse position to
    // use.
    if (screenPos == QPoint(-1, -1))
        screenPos = KeyboardMenuPoint(*list);
    // The main window's route takes the command, as it does the menu bar's.
    ui::CommandRouter router;
    router.SetRoute(frame->CommandRoute());
    ui::TrackPopupMenu(*popup, screenPos, router);
}

void ViewBase::OnTreeKey(const ui::NMHDR& header, std::intptr_t* result)
{
    // Any other key leaves *result as the caller set it. Delete is reported as handled even when
    // RemoveCurrentFolder declines or the user says no.
    if (static_cast<const NMTVKEYDOWN&>(header).key != Qt::Key_Delete)
        return;
    RemoveCurrentFolder();
    *result = 1;
}

void ViewBase::OnTreeDrop(const ui::NMHDR& header, std::intptr_t* result)
{
    // The cast is unchecked: this handler must be reached only by notifications whose header
    // really begins a PaneDropNotify.
    const auto& drop = static_cast<const PaneDropNotify&>(header);
    const DList* tree = GetTree();
    std::string path;
    // A drop on an item without a path returns before *result is written. WantsHostRefresh is
    // asked only once there is something to upload.
    if (tree == nullptr || !tree->GetPath(drop.treeItem, path) || path.empty())
        return;
    *result = UploadDroppedFiles(drop.files, &path, WantsHostRefresh()) ? 1 : 0;
}

// The target is the folder under the drop, named by joining the shown folder and the item's text.
// With '/' as separator, "/pub" and "docs" give "/pub/docs", while "/" already ends in the
// separator and gives "/docs".
void ViewBase::OnListDrop(const ui::NMHDR& header, std::intptr_t* result)
{
    const auto& drop = static_cast<const PaneDropNotify&>(header);
    const FList* list = GetFileList();
    std::optional<std::string> path = ShownFolder();
    if (list == nullptr || !path)
        return;
    const char separator = GetSeparator();
    // back() needs a path that is not empty, which ShownFolder guarantees for each value it
    // returns.
    if (path->back() != separator)
        *path += separator;
    *path += list->GetItemText(drop.listItem, FList::kName);
    *result = UploadDroppedFiles(drop.files, &*path, WantsHostRefresh()) ? 1 : 0;
}

void ViewBase::OnListDoubleClick()
{
    FList* list = GetFileList();
    DList* tree = GetTree();
    std::unique_ptr<engine::ItemList> folders;
    if (list == nullptr || tree == nullptr)
        return;
    // With no folder in the selection the double click means "fetch": RetrieveSelected reads the
    // selection again, this time for files.
    if (!list->GetSelectedItems(&folders, nullptr, false) || !folders) {
        RetrieveSelected();
        return;
    }
    // Only a single folder can be opened; two or more selected leave the panes as they are.
    if (folders->GetCount() != 1 || folders->GetAt(0) == nullptr)
        return;
    // The list shows the contents of m_hCurrentItem, so the folder's node is looked for among that
    // item's children. Opening goes through the tree's selection, and the node is expanded only if
    // the selection was accepted.
    const TreeItem child = tree->FindChild(m_hCurrentItem, *folders->GetAt(0));
    if (child != 0 && tree->SelectItem(child))
        tree->Expand(child);
}

// The return value is true for every code, known or not. What varies is *result: 1 stops a drag
// from starting or marks the Delete key as used, and the cases that do not set it leave the
// caller's value.
bool ViewBase::OnListNotify(ui::NMHDR& header, std::intptr_t* result)
{
    CFtpDoc* doc = GetDocument();
    switch (header.code) {
    case fw::LVN_BEGINDRAG:
        // No second drag while a fetch for the first still runs.
        if (doc != nullptr && !doc->m_bFetchIdle)
            *result = 1;
        else
            BeginDragOut();
        break;
    case fw::LVN_COLUMNCLICK:
        if (FList* list = GetFileList())
            list->SortByColumn(static_cast<fw::NMLISTVIEW&>(header).iSubItem);
        break;
    case ui::NM_DBLCLK: OnListDoubleClick(); break;
    case fw::LVN_KEYDOWN:
        if (static_cast<fw::NMLVKEYDOWN&>(header).key == Qt::Key_Delete) {
            DeleteSelected();
            *result = 1;
        }
        break;
    case PANE_DROPFILES: OnListDrop(header, result); break;
    default: break;
    }
    return true;
}

}  // namespace zl::browser
