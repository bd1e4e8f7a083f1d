#pragma once

// A document that a container can embed or link, and activate in place. The container is an
// OleContainer; while it holds the document it is the document's client site. Activating in
// place makes the template's in-place frame, hands it the container's frames for its bars
// and lets it stand in for the main window (AfxGetMainWnd) until it is deactivated.

#include "platform/ui/docview/document.h"
#include "platform/ui/docview/ole_ip_frame_wnd.h"

#include <QPointer>

#include <string>
#include <string_view>

namespace zl::ui {

class COleServerItem;
class OleContainer;

class COleServerDoc : public CDocument {
public:
    COleServerDoc();
    ~COleServerDoc() override;

    // The container takes the document (embedded: it holds the data; else linked to the
    // file); nullptr when it lets go.
    void SetClientSite(OleContainer* site, bool embedded);
    [[nodiscard]] OleContainer* GetClientSite() const { return m_pClientSite; }
    [[nodiscard]] bool IsEmbedded() const { return m_bEmbedded; }
    [[nodiscard]] bool IsInPlaceActive() const { return m_pInPlaceFrame != nullptr; }
    [[nodiscard]] COleIPFrameWnd* GetInPlaceFrame() const { return m_pInPlaceFrame.data(); }

    // The item that stands for the whole document, made by OnGetEmbeddedItem on first use.
    [[nodiscard]] COleServerItem* GetEmbeddedItem();
    // The container's names for itself and for the object; the base takes the object's name
    // as the title.
    virtual void OnSetHostNames(std::string_view host, std::string_view object);
    // Shows or hides the document's frames.
    virtual void OnShowDocument(bool show);

    // The container activates the document in place; false when it cannot be.
    bool ActivateInPlace();
    void DeactivateInPlace();

    // Tells the container to store the object again; false without a container.
    bool OnUpdateDocument();
    // A document held by a container is not asked about: unless it is active in place, the
    // container stores it. Otherwise the base's prompt.
    bool SaveModified() override;

protected:
    // The item for GetEmbeddedItem; the base has none.
    virtual COleServerItem* OnGetEmbeddedItem();

private:
    friend class COleServerItem;
    void ItemGone(COleServerItem* item);

    OleContainer* m_pClientSite = nullptr;
    bool m_bEmbedded = false;
    COleServerItem* m_pEmbeddedItem = nullptr;
    QPointer<COleIPFrameWnd> m_pInPlaceFrame;
};

}  // namespace zl::ui
