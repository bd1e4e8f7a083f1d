#pragma once

// The object a container embeds or links: it stands for a server document, draws it and
// reports its extent (in hundredths of a millimetre). With automatic deletion the item
// deletes itself when the container releases it.

#include <QSize>

class QPainter;

namespace zl {
class CArchive;
}

namespace zl::ui {

class COleServerDoc;

// The aspects a container asks an extent or a drawing for.
enum DVASPECT {
    DVASPECT_CONTENT = 1,
    DVASPECT_THUMBNAIL = 2,
    DVASPECT_ICON = 4,
    DVASPECT_DOCPRINT = 8,
};

class COleServerItem {
public:
    COleServerItem(COleServerDoc* document, bool autoDelete);
    virtual ~COleServerItem();
    COleServerItem(const COleServerItem&) = delete;
    COleServerItem& operator=(const COleServerItem&) = delete;

    [[nodiscard]] COleServerDoc* GetDocument() const { return m_pDocument; }
    // Linked: the container refers to the document's file rather than holding its data.
    [[nodiscard]] bool IsLinkedItem() const;

    // The item's data for the container's storage; the base writes nothing.
    virtual void Serialize(CArchive& ar);
    // Draws the item into `size` (the extent); false when it cannot.
    virtual bool OnDraw(QPainter& painter, QSize& size) = 0;
    // The extent of `aspect`; the base knows none (false, `size` untouched).
    virtual bool OnGetExtent(DVASPECT aspect, QSize& size);
    // The container shows the item: the base shows the document.
    virtual void OnShow();
    // The container's verb: 0 (primary) and -1 (show) show the item, -3 (hide) hides the
    // document.
    virtual void OnDoVerb(int verb);

    // The container lets go of the item.
    void Release();

private:
    friend class COleServerDoc;

    COleServerDoc* m_pDocument;
    bool m_bAutoDelete;
};

}  // namespace zl::ui
