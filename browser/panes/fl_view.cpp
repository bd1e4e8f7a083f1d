/*
 * Builds the file list with its columns, images and saved view, and passes its notifications to
 * the owning window. View, auto-arrange and sort column travel as one packed integer, which the
 * constructor unpacks from the profile and the destructor writes back. The image cache is filled
 * before the list is created, since the list is handed its image lists.
 */
#include "browser/panes/fl_view.h"

#include "browser/panes/browser_images.h"
#include "platform/app/app_context.h"
#include "platform/ui/services/bitmaps.h"

#include <QResizeEvent>

namespace zl::browser {

namespace {

constexpr const char* kSection = "Settings";
constexpr const char* kListType = "ListType";

// Bits 0 and 1 choose the view and bit 2 auto-arrange: a stored 6 gives kViews[2], the list view,
// plus auto-arrange. The mask keeps the index inside the four entries whatever the profile holds.
unsigned StyleOf(int listType)
{
    static constexpr unsigned kViews[] = {fw::LVS_ICON, fw::LVS_SMALLICON, fw::LVS_LIST,
                                          fw::LVS_OWNERDRAWFIXED};
    unsigned style = fw::LVS_SHOWSELALWAYS | kViews[listType & 3];
    if (listType & 4)
        style |= fw::LVS_AUTOARRANGE;
    return style;
}

}  // namespace

FLView::FLView(QWidget* parent) : QWidget(parent), m_list(new FList(m_typeCache))
{
    Attach(this);
    RegisterBrowserBitmaps();
    m_typeCache.AddFixedImages(5, ui::LoadBitmap(nullptr, kListSmallBitmap),
                               ui::LoadBitmap(nullptr, kListLargeBitmap), kBitmapMask);
    m_typeCache.MarkFixed();
    const int listType = int(appContext().GetProfileInt(kSection, kListType, 0));
    m_list->Create(StyleOf(listType), rect(), this, 0, m_typeCache.GetImageList(0),
                   m_typeCache.GetImageList(1), nullptr);
    // Bits 3 and 4 hold the sort column, so columns 0 to 3 survive the round trip through the
    // profile.
    m_list->SetSortColumn((listType >> 3) & 3);
    m_list->RegisterDropTarget();
    m_list->InsertColumn(FList::kName, {"Name", 100, fw::LVCFMT_LEFT});
    m_list->InsertColumn(FList::kSize, {"Size", 100, fw::LVCFMT_RIGHT});
    m_list->InsertColumn(FList::kType, {"Type", 100, fw::LVCFMT_LEFT});
    m_list->InsertColumn(FList::kInformation, {"Information", 100, fw::LVCFMT_LEFT});
}

FLView::~FLView()
{
    appContext().WriteProfileInt(kSection, kListType, m_list->ListType());
    // The list goes before the cache its rows use.
    delete m_list;
    Detach();
}

bool FLView::OnNotify(ui::NMHDR& header, std::intptr_t* result)
{
    ui::Window* pane = ui::Window::OwnerOf(this);
    return pane != nullptr && pane->OnNotify(header, result);
}

bool FLView::OnContextMenu(QWidget* clicked, QPoint screenPos)
{
    ui::Window* pane = ui::Window::OwnerOf(this);
    return pane != nullptr && pane->OnContextMenu(clicked, screenPos);
}

void FLView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_list->setGeometry(rect());
}

}  // namespace zl::browser
