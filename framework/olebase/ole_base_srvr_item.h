#pragma once

// The server item of the document base: it stands for the whole document in a container,
// which shows it as a button-face rectangle with a white border filling the item's extent.

#include "platform/ui/docview/ole_server_item.h"

namespace zl::fw {

class COleBaseDoc;

class COleBaseSrvrItem : public zl::ui::COleServerItem {
public:
    // Deletes itself when the container releases it.
    explicit COleBaseSrvrItem(COleBaseDoc* document);
    ~COleBaseSrvrItem() override;

    [[nodiscard]] COleBaseDoc* GetDocument() const;

    // An embedded item holds the whole document; a linked one writes nothing.
    void Serialize(CArchive& ar) override;
    bool OnDraw(QPainter& painter, QSize& size) override;
    bool OnGetExtent(zl::ui::DVASPECT aspect, QSize& size) override;
    // Shows and starts a document that has a name (or is given one).
    void OnShow() override;
};

}  // namespace zl::fw
