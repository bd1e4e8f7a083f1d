/*
 * Stands for the whole document towards a container: storing, size and showing are passed on to
 * the document, and the drawing is a plain filled rectangle of its extent.
 */
#include "framework/olebase/ole_base_srvr_item.h"

#include "framework/olebase/ole_base_doc.h"

#include <QApplication>
#include <QPainter>
#include <QPalette>

namespace zl::fw {

COleBaseSrvrItem::COleBaseSrvrItem(COleBaseDoc* document) : COleServerItem(document, true)
{
}

COleBaseSrvrItem::~COleBaseSrvrItem() = default;

COleBaseDoc* COleBaseSrvrItem::GetDocument() const
{
    // The cast holds because the constructor accepts only a COleBaseDoc.
    return static_cast<COleBaseDoc*>(COleServerItem::GetDocument());
}

void COleBaseSrvrItem::Serialize(CArchive& ar)
{
    // A linked item writes and reads nothing here.
    if (!IsLinkedItem() && GetDocument() != nullptr)
        GetDocument()->Serialize(ar);
}

bool COleBaseSrvrItem::OnGetExtent(zl::ui::DVASPECT aspect, QSize& size)
{
    if (aspect != zl::ui::DVASPECT_CONTENT || GetDocument() == nullptr)
        return COleServerItem::OnGetExtent(aspect, size);
    size = GetDocument()->m_sizeItem;
    return true;
}

bool COleBaseSrvrItem::OnDraw(QPainter& painter, QSize&)
{
    if (GetDocument() == nullptr)
        return false;
    const QSize extent = GetDocument()->m_sizeItem;
    painter.save();
    // The item's own units map onto whatever the container gives it.
    painter.setWindow(0, 0, extent.width(), extent.height());
    painter.setBrush(QApplication::palette().color(QPalette::Button));
    QPen pen(Qt::white);
    // Width 0 is a cosmetic pen, one pixel at any scale. With 6000 units on 300 pixels, a pen one
    // unit wide would be 0.05 pixels.
    pen.setWidth(0);
    painter.setPen(pen);
    painter.drawRect(0, 0, extent.width(), extent.height());
    painter.restore();
    return true;
}

void COleBaseSrvrItem::OnShow()
{
    COleBaseDoc* document = GetDocument();
    if (document == nullptr || !document->EnsureNamed())
        return;
    COleServerItem::OnShow();
    // Follows the base's call because the document starts only once the main window is visible.
    document->StartDocument();
}

}  // namespace zl::fw
