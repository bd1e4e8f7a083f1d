#pragma once

// MFC's single-document template: one document at a time, one frame for it, and the
// document's strings. String `resourceId` of the program holds the fields, separated by
// "\n": window title, document name, the name New offers, filter name, filter extension
// (with its "."), registry type id, registry type name.
//
// Opening a file (or a new document) reuses the one document after SaveModified; the first
// time, the template makes the document and its frame, and the frame becomes the main window
// when there is none.

#include "platform/module/accel_template.h"
#include "platform/module/menu_template.h"
#include "platform/ui/docview/accel_table.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QWidget;

namespace zl::ui {

class CDocument;
class CFrameWnd;
class COleIPFrameWnd;
class CView;

class CSingleDocTemplate {
public:
    enum DocStringIndex {
        windowTitle,
        docName,
        fileNewName,
        filterName,
        filterExt,
        regFileTypeId,
        regFileTypeName,
    };

    using DocumentFactory = std::function<CDocument*()>;
    using FrameFactory = std::function<CFrameWnd*()>;
    using ViewFactory = std::function<CView*(QWidget* parent)>;
    using InPlaceFrameFactory = std::function<COleIPFrameWnd*()>;

    // No view factory: the frame builds its own panes.
    CSingleDocTemplate(unsigned resourceId, DocumentFactory newDocument, FrameFactory newFrame,
                       ViewFactory newView = {});
    ~CSingleDocTemplate();
    CSingleDocTemplate(const CSingleDocTemplate&) = delete;
    CSingleDocTemplate& operator=(const CSingleDocTemplate&) = delete;

    [[nodiscard]] unsigned GetResourceId() const { return m_nIDResource; }
    // False when the field is missing (the string, or that many fields).
    bool GetDocString(std::string& text, DocStringIndex index) const;
    // "Sites (*.ftp)|*.ftp|" for the file dialogs; "" without a filter.
    [[nodiscard]] std::string GetFilter() const;

    // An empty path makes a new document (OnNewDocument), else opens the file. Null when the
    // current document may not be replaced, or the new one cannot be made or read.
    CDocument* OpenDocumentFile(std::string_view path, bool makeVisible = true);
    // The document name, else "Untitled".
    void SetDefaultTitle(CDocument* document) const;
    [[nodiscard]] CDocument* GetDocument() const { return m_pOnlyDoc; }
    void RemoveDocument(CDocument* document);

    // The frame a container gets when it activates the document in place.
    void SetInPlaceFrame(InPlaceFrameFactory newFrame) { m_newInPlaceFrame = std::move(newFrame); }
    // The menus and accelerators while a container holds the document (embedding) and while
    // it is active in place, loaded from the program's resources `embeddingId` and
    // `inPlaceId`; and the in-place frame.
    void SetServerInfo(unsigned embeddingId, unsigned inPlaceId, InPlaceFrameFactory newFrame);
    [[nodiscard]] COleIPFrameWnd* CreateInPlaceFrame() const;
    [[nodiscard]] const ViewFactory& GetViewFactory() const { return m_newView; }

    // The frames' own menu and keys (the resource id's), loaded once the program's resources
    // are registered, on first use.
    [[nodiscard]] const MenuTemplate& GetMenu();
    [[nodiscard]] HACCEL GetAccelTable();

    MenuTemplate m_menuEmbedding;
    MenuTemplate m_menuInPlace;
    HACCEL m_hAccelEmbedding = nullptr;  // owned
    HACCEL m_hAccelInPlace = nullptr;    // owned

private:
    CFrameWnd* CreateNewFrame(CDocument* document);
    void LoadOwnResources();

    bool m_bResourcesLoaded = false;
    MenuTemplate m_menu;
    HACCEL m_hAccel = nullptr;  // owned

    unsigned m_nIDResource;
    DocumentFactory m_newDocument;
    FrameFactory m_newFrame;
    ViewFactory m_newView;
    InPlaceFrameFactory m_newInPlaceFrame;
    CDocument* m_pOnlyDoc = nullptr;
};

}  // namespace zl::ui
