#include "platform/ui/docview/ole_server_item.h"

#include "platform/ui/docview/ole_server_doc.h"

namespace zl::ui {

COleServerItem::COleServerItem(COleServerDoc* document, bool autoDelete)
    : m_pDocument(document), m_bAutoDelete(autoDelete)
{
}

COleServerItem::~COleServerItem()
{
    if (m_pDocument != nullptr)
        m_pDocument->ItemGone(this);
}

bool COleServerItem::IsLinkedItem() const
{
    return m_pDocument == nullptr || !m_pDocument->IsEmbedded();
}

void COleServerItem::Serialize(CArchive&)
{
}

bool COleServerItem::OnGetExtent(DVASPECT, QSize&)
{
    return false;
}

void COleServerItem::OnShow()
{
    if (m_pDocument != nullptr)
        m_pDocument->OnShowDocument(true);
}

void COleServerItem::OnDoVerb(int verb)
{
    if (verb == 0 || verb == -1)
        OnShow();
    else if (verb == -3 && m_pDocument != nullptr)
        m_pDocument->OnShowDocument(false);
}

void COleServerItem::Release()
{
    if (m_bAutoDelete)
        delete this;
}

}  // namespace zl::ui
