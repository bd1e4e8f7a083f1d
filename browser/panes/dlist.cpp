/*
 * Ties together the folder store that holds the items, the Qt view that shows them and the owner
 * that is told of changes. Selection goes through a custom selection model, which asks the owner
 * first and reports afterwards; expansion is mirrored between store and view under one guard flag.
 * Key presses are offered to the owner before Qt handles them. File drops on a folder other than
 * the root become a notification, and other drags go to the fallback sink unless it blocks drops.
 */
#include "browser/panes/dlist.h"

#include "browser/panes/browser_images.h"
#include "platform/archive/archive.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/services/bitmaps.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zl::browser {

// The tree selects one item, its current one. A change the owner refuses changes nothing.
class DList::SelectionModel : public QItemSelectionModel {
public:
    SelectionModel(DList& tree, QAbstractItemModel* model)
        : QItemSelectionModel(model), m_tree(tree)
    {
    }

    // Qt's own mouse and keyboard handling and SelectItem() both come through here, so the owner's
    // veto covers them. Setting the index that is already current asks and reports nothing.
    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override
    {
        const QModelIndex before = currentIndex();
        const TreeItem from = FolderTreeModel::ItemOf(before);
        const TreeItem to = FolderTreeModel::ItemOf(index);
        if (index != before && !m_tree.AllowSelection(from, to))
            return;
        // The base class calls select() for the new item before it becomes current; the flag lets
        // that call past the check in select(), which would otherwise drop it.
        m_changing = true;
        QItemSelectionModel::setCurrentIndex(index, command);
        m_changing = false;
        if (index != before)
            m_tree.SelectionChanged(from, to);
    }

    void select(const QItemSelection& selection, SelectionFlags command) override
    {
        // Selecting anything but the current item follows a refused change: it is dropped.
        if (!m_changing && (command & Select) && !selection.isEmpty() &&
            selection.indexes().value(0) != currentIndex())
            return;
        QItemSelectionModel::select(selection, command);
    }
    using QItemSelectionModel::select;

private:
    DList& m_tree;
    bool m_changing = false;
};

DList::DList() : m_imageList(QSize(16, 16)), m_model(m_store, m_imageList)
{
    RegisterBrowserBitmaps();
    m_imageList.AddStrip(ui::LoadBitmap(nullptr, kTreeBitmap), kBitmapMask);
    setModel(&m_model);
    // setSelectionModel() does not delete the model it replaces, so the one made by setModel() is
    // remembered here and deleted once the view has let go of it.
    QItemSelectionModel* own = selectionModel();
    m_selection = new SelectionModel(*this, &m_model);
    m_selection->setParent(this);
    setSelectionModel(m_selection);
    delete own;
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setRootIsDecorated(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setIconSize(QSize(16, 16));
    // Model to view: setExpanded() emits expanded or collapsed, and the flag keeps the handlers
    // connected below from writing that back to the store.
    m_model.onExpandedChanged = [this](const QModelIndex& index, bool expanded) {
        if (m_syncingExpansion || isExpanded(index) == expanded)
            return;
        m_syncingExpansion = true;
        setExpanded(index, expanded);
        m_syncingExpansion = false;
    };
    // View to store, for folders opened or closed in the control; the flag makes the callback
    // above ignore a report of this same change.
    auto follow = [this](const QModelIndex& index, bool expanded) {
        if (m_syncingExpansion)
            return;
        m_syncingExpansion = true;
        m_store.SetExpanded(FolderTreeModel::ItemOf(index), expanded);
        m_syncingExpansion = false;
    };
    connect(this, &QTreeView::expanded, this,
            [follow](const QModelIndex& index) { follow(index, true); });
    connect(this, &QTreeView::collapsed, this,
            [follow](const QModelIndex& index) { follow(index, false); });
}

DList::~DList() = default;

bool DList::Create(QWidget* parent, unsigned id)
{
    setParent(parent);
    m_id = id;
    ui::setControlId(this, int(id));
    // The drop target sits on the viewport, so drag points go to ItemAtViewport() unmapped;
    // HitTest() takes a point of the control and maps it first.
    m_dropTarget.Register(viewport(), this);
    show();
    return true;
}

// On a miss *found is left as it was; a null found asks just whether there is a hit.
bool DList::Find(std::string_view text, TreeItem start, unsigned flags, TreeItem* found) const
{
    const TreeItem hit = m_store.Find(text, start, flags);
    if (hit == 0)
        return false;
    if (found)
        *found = hit;
    return true;
}

void DList::Serialize(CArchive& archive)
{
    m_store.Serialize(archive);
}

TreeItem DList::GetSelectedItem() const
{
    return FolderTreeModel::ItemOf(m_selection->currentIndex());
}

// The owner can refuse the change, so the answer comes from reading the selection back.
bool DList::SelectItem(TreeItem item)
{
    m_selection->setCurrentIndex(m_model.IndexOf(item), QItemSelectionModel::ClearAndSelect);
    return GetSelectedItem() == item;
}

void DList::Expand(TreeItem item, bool expand)
{
    if (item)
        m_store.SetExpanded(item, expand);
}

void DList::EnsureVisible(TreeItem item)
{
    if (item)
        scrollTo(m_model.IndexOf(item));
}

void DList::SetItemImage(TreeItem item, int image, int selectedImage)
{
    if (item)
        m_store.SetImage(item, image, selectedImage);
}

TreeItem DList::ItemAtViewport(QPoint point) const
{
    return FolderTreeModel::ItemOf(indexAt(point));
}

TreeItem DList::HitTest(QPoint point) const
{
    return ItemAtViewport(viewport()->mapFrom(this, point));
}

QRect DList::ItemRect(TreeItem item) const
{
    const QRect rect = visualRect(m_model.IndexOf(item));
    return rect.translated(viewport()->mapTo(this, QPoint(0, 0)));
}

// A zero answer from the owner permits the change; any other value refuses it.
bool DList::AllowSelection(TreeItem from, TreeItem to)
{
    NMTREEVIEW change;
    change.hwndFrom = this;
    change.idFrom = m_id;
    change.code = TVN_SELCHANGING;
    change.action = m_action;
    change.itemOld = from;
    change.itemNew = to;
    return ui::SendNotify(change) == 0;
}

void DList::SelectionChanged(TreeItem from, TreeItem to)
{
    // The model learns of the new item first, so an owner that reacts to the notification finds
    // the two in step.
    m_model.SetSelectedItem(to);
    NMTREEVIEW change;
    change.hwndFrom = this;
    change.idFrom = m_id;
    change.code = TVN_SELCHANGED;
    change.action = m_action;
    change.itemOld = from;
    change.itemNew = to;
    ui::SendNotify(change);
}

void DList::keyPressEvent(QKeyEvent* event)
{
    NMTVKEYDOWN down;
    down.hwndFrom = this;
    down.idFrom = m_id;
    down.code = TVN_KEYDOWN;
    down.key = event->key();
    down.modifiers = unsigned(event->modifiers());
    if (ui::SendNotify(down) != 0) {
        event->accept();
        return;
    }
    // Selection changes made inside the base handler carry this cause in their notifications; it
    // goes back to unknown for later changes made by the program.
    m_action = TVC_BYKEYBOARD;
    QTreeView::keyPressEvent(event);
    m_action = TVC_UNKNOWN;
}

void DList::mousePressEvent(QMouseEvent* event)
{
    m_action = TVC_BYMOUSE;
    QTreeView::mousePressEvent(event);
    m_action = TVC_UNKNOWN;
}

unsigned DList::DragEnter(QWidget* window, const QMimeData* data, unsigned keyState, QPoint point)
{
    return DragOver(window, data, keyState, point);
}

unsigned DList::DragOver(QWidget* window, const QMimeData* data, unsigned keyState, QPoint point)
{
    // While drops are blocked the fallback sink's DragOver() is not called, so nothing is
    // accepted.
    if (RefusesDrops(m_pFallbackSink)) {
        m_model.SetDropHighlight(0);
        return DROPEFFECT_NONE;
    }
    if (OffersFiles(data)) {
        const TreeItem item = ItemAtViewport(point);
        // A drop only queues an upload, which can still fail: it is a copy, never a move.
        if (item != 0 && item != GetRootItem()) {
            m_model.SetDropHighlight(item);
            return DROPEFFECT_COPY;
        }
        m_model.SetDropHighlight(0);
    }
    // Empty space, the root item and data without URLs end up here.
    return m_pFallbackSink ? m_pFallbackSink->DragOver(window, data, keyState, point)
                           : DROPEFFECT_NONE;
}

void DList::DragLeave(QWidget*)
{
    m_model.SetDropHighlight(0);
}

unsigned DList::DragScroll(QWidget*, unsigned, QPoint)
{
    return DROPEFFECT_NONE;
}

bool DList::Drop(QWidget* window, const QMimeData* data, unsigned effect, QPoint point)
{
    m_model.SetDropHighlight(0);
    if (RefusesDrops(m_pFallbackSink))
        return false;
    // Unlike DragOver() this reads the URLs: a list with no local file gives item 0 and goes to
    // the fallback sink.
    const TreeItem item = HasDroppedFiles(data) ? ItemAtViewport(point) : 0;
    if (item == 0 || item == GetRootItem())
        return m_pFallbackSink ? m_pFallbackSink->Drop(window, data, effect, point) : false;
    PaneDropNotify drop;
    drop.hwndFrom = this;
    drop.idFrom = m_id;
    drop.code = PANE_DROPFILES;
    drop.files = DroppedFiles(data);
    drop.treeItem = item;
    drop.treeNode = m_store.NodeOf(item);
    // The pane answers whether an upload was queued.
    return ui::SendNotify(drop) != 0;
}

}  // namespace zl::browser
