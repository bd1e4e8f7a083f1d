#pragma once

// The framework's base of the program's document: a server document that a container can
// embed, link or activate in place. The derived document answers seven hooks (start, stop,
// a new item for a container, whether it has a name, and its name, URL and description);
// the base writes and reads the header that begins every file, titles the document from its
// item name and folder, keeps copies for the Wayfile off the recent-file list, proposes a
// file name from the title, starts the document once its window is up, and carries the
// status helpers and the tool-bar toggle. Documents are saved as compound files.
//
// It also hands the site to other programs: Save To Wayfile saves a copy in the suite's
// incoming folder with a descriptor beside it and tells the suite's programs; Send mails the
// site as a link-only site file through the desktop's mail program.

#include "platform/ui/docview/ole_server_doc.h"

#include <QPointer>
#include <QSize>

#include <string>
#include <string_view>

class QWidget;

namespace zl::ui {
class CView;
}

namespace zl::fw {

class CSummaryWnd;
class CToolBarArray;
class CWSStatusBar;

class COleBaseDoc : public zl::ui::COleServerDoc {
public:
    COleBaseDoc();
    ~COleBaseDoc() override;

    // The header: link flag, URL, description, name.
    void Serialize(CArchive& ar) override;
    // The title comes from the item and its folder; the argument is not used.
    void SetTitle(std::string_view unused) override;
    void SetPathName(std::string_view path, bool addToMRU = true) override;
    bool SaveModified() override;
    bool DoSave(std::string_view path, bool replace = true) override;
    // The base's save; a save to the Wayfile copy then writes its descriptor and tells the
    // suite's programs, each time the copy is saved.
    bool OnSaveDocument(const std::string& path) override;

    // Saves the site as a copy in the incoming folder, under a new temporary name that becomes
    // the document's path. The note shows for a second, without holding the program.
    void OnFileSaveToWayfile();
    // Send: the site's link (URL, description, name) as a mail attachment.
    void OnFileSendMail();
    // Enabled while mail can be sent and the document has a name.
    void OnUpdateFileSendMail(zl::ui::CmdUI& ui);
    // The container's names never reach the title.
    void OnSetHostNames(std::string_view, std::string_view) override {}
    void OnShowDocument(bool show) override;

    // The hooks.
    virtual void OnStartDocument() {}
    virtual void OnStopDocument() {}
    // A new item for a container that shows the document without a name; `parent` may be
    // null.
    virtual bool PromptNewItem(QWidget* parent);
    virtual bool HasName() { return false; }
    virtual void GetItemName(std::string&) {}
    virtual void GetItemURL(std::string&) {}
    virtual void GetItemDescription(std::string&) {}

    // OnStartDocument once, while the main window is up and visible.
    void StartDocument();
    void StopDocument();
    // True when the document has a name. Otherwise the derived document is asked for an
    // item, the program is told to end, and the result is false (an item was given) or a
    // COleException OLEOBJ_S_INVALIDVERB (none was).
    bool EnsureNamed();
    // 0 clears the content-changed and modified flags, 1 sets both, 2 sets the modified flag
    // only; anything else does nothing.
    void SetModified(int mode);
    void SetItemExtent(int cx, int cy) { m_sizeItem = QSize(cx, cy); }

    // The bars of the frame in charge: the in-place frame's while the document is active in
    // place, else the main frame's. The status bar is the main frame's, none in place.
    [[nodiscard]] CToolBarArray* GetToolBarArray() const;
    [[nodiscard]] CWSStatusBar* GetStatusBar() const;
    [[nodiscard]] zl::ui::CView* GetMainActiveView() const;
    void SetMainActiveView(zl::ui::CView* view);
    // Pane (row, column) of the splitter next to the first visible view; null without one.
    [[nodiscard]] QWidget* GetSplitterPane(int row, int column) const;
    void RefreshStatusBar();

    // -1 for state, value or total, and the text "\x01", keep what was shown last.
    void ShowStatus(int state, int flag, std::string_view text, int value, int total);
    void ShowStatusState(int state, int flag);
    void ShowStatusText(std::string_view text);
    void ShowStatusProgress(int value, int total);

    int m_nStatusValue = 0;
    int m_nStatusTotal = 0;
    int m_nStatusState = 3;
    std::string m_strStatusText;
    QSize m_sizeItem{6000, 6000};  // hundredths of a millimetre
    bool m_bStarted = false;
    bool m_bWayfileCopy = false;
    std::string m_strWayfilePath;
    bool m_bContentChanged = false;
    bool m_bAskToSave = true;
    bool m_bKeepViews = false;
    int m_bLinkOnly = 0;
    std::string m_strItemURL;
    std::string m_strItemDescription;
    std::string m_strItemName;
    // The transfer summary of this document, made when a transfer first asks for it; it goes
    // with the document.
    QPointer<CSummaryWnd> m_pSummaryWnd;

protected:
    zl::ui::COleServerItem* OnGetEmbeddedItem() override;
    // The title cleaned to a file name, with the template's extension.
    [[nodiscard]] std::string ProposeFileName() const override;
};

}  // namespace zl::fw
