#pragma once

// CFtpDoc: the FTP site document. The program shows one at a time: one site's settings, the
// site's FTP session, the listing parser of its host type (also the session's remote-path
// forms) and the background transfer windows that download URLs open. It reads and writes the
// site file (a compound file whose stream "Contents" holds the header, the site part of the
// settings and, when asked for, the folder tree with its cached listings), opens ftp:// URLs
// and builds the site's own URL.

#include "browser/app/status_block.h"
#include "browser/listing/listing_parser.h"
#include "browser/panes/drop_sink.h"
#include "engine/commbase.h"
#include "engine/host_type.h"
#include "engine/session_status.h"
#include "engine/site_settings.h"
#include "framework/olebase/ole_base_doc.h"

#include <QObject>

class QMenuBar;

#include <cstdint>
#include <iterator>
#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zl::browser {

class BkTrnDlg;
class CMainSplit;
class FList;
class ViewBase;
struct FtpUrl;

// Whether the site's Properties changed what the session logged on with: the host, its port
// or type, or the login that the anonymous flag picks.
[[nodiscard]] bool IsCriticalSiteChange(const engine::SiteSettings& before,
                                        const engine::SiteSettings& after);
// The view-mode command whose radio mark the list style `style` shows.
[[nodiscard]] unsigned ViewModeCommand(unsigned style);

class CFtpDoc : public fw::COleBaseDoc, public DropSink {
public:
    CFtpDoc();
    ~CFtpDoc() override;

    void Serialize(CArchive& ar) override;
    bool OnNewDocument() override;

    // The document base's hooks.
    void OnStartDocument() override { StartSession(); }
    bool PromptNewItem(QWidget* parent) override;
    bool HasName() override { return !m_settings.hostName.empty(); }
    void GetItemName(std::string& name) override { name = m_settings.hostName; }
    void GetItemDescription(std::string& text) override { text = m_settings.hostName; }
    void GetItemURL(std::string& url) override;

    // Plugs the session's sinks into the panes and queues the log-on (once the site's
    // remembered password has been looked up).
    void StartSession();
    // Opens an ftp:// URL: a site or a folder in the window, a file in a background transfer
    // window (which ends the program when the command line asked for it). Anything else is
    // taken as a host name.
    bool OpenURL(std::string_view url, bool commandLine = false);
    // The New command: the New Site dialog, then the new site in place of this one (or the
    // FTP Wizard, when the dialog asks for it).
    void OnFileNew();
    // The FTP Wizard, and the site of the URL it was given.
    void RunWizard();

    // The commands.
    void OnFileClose();
    void OnSiteProperties();
    void OnOptions();
    // Select All, or Invert Selection; the file list then has the focus.
    void OnSelectAll(bool invert);
    void OnFind();
    void OnFindNext();
    void OnChangeFolder();
    void OnNewFolder();
    void OnSystemCommand();
    void OnUpOneLevel();
    // The radio marks of the view modes and the Auto Arrange check of `menu` (null: the main
    // window's) from the file list's style.
    void UpdateViewModeChecks(QMenuBar* menu) const;
    void UpdateAutoArrangeCheck(QMenuBar* menu) const;
    void UpdateViewMenuChecks(QMenuBar* menu) const;
    [[nodiscard]] bool IsSheetRunning() const { return m_nSheetDepth > 0; }
    void CreateListingParser();
    void SetHostType(engine::HostType type);
    void SetSystemName(std::string_view name);
    void RemoveTransfer(BkTrnDlg* window);
    [[nodiscard]] std::size_t TransferCount() const { return m_transfers.size(); }
    // The running background window `index`, or null.
    [[nodiscard]] BkTrnDlg* TransferWindow(std::size_t index) const
    {
        return index < m_transfers.size()
                   ? *std::next(m_transfers.begin(), static_cast<long>(index))
                   : nullptr;
    }

    [[nodiscard]] ViewBase* GetSplitter() const;
    [[nodiscard]] CMainSplit* GetMainSplitter() const;

    [[nodiscard]] static std::string UrlUnescape(std::string_view text);
    [[nodiscard]] static std::string UrlEscapeChar(std::string_view text, char c);
    [[nodiscard]] static std::string UrlEscape(std::string_view text);

    // The session's status: the animation runs while the session works; the status bar
    // shows state and progress, or, while active in place, the status block does, which the
    // container is told of. Always true.
    bool SetStatus(engine::SessionStatus state, int value);
    void SetStatusProgress(int low, int high);
    void SetStatusValue(int position);
    // The status bar's state; 0 while active in place.
    [[nodiscard]] int GetStatusState() const;
    bool CreateStatusBlock();
    // What the session does now ("Listing /pub"), in the status bar's message pane; empty:
    // the words of the session's state.
    void ShowActivity(std::string_view text);
    [[nodiscard]] const StatusBlock& GetStatusBlock() const { return m_statusBlock; }

    // The main frame's combo bar calls OnComboText with each text the user enters, then
    // OnComboDone.
    void HookComboBar();
    bool OnComboText(const std::string& text, std::string& result);
    void OnComboDone(int unused);

    // Copy fetches the selected files and puts their local copies on the clipboard; Paste
    // sends the local files of the clipboard into the shown folder.
    void OnEditCopy();
    void OnUpdateEditCopy(ui::CmdUI& ui);
    void OnEditPaste();
    void OnUpdateEditPaste(ui::CmdUI& ui);
    // Whether the clipboard held local files when it last changed.
    [[nodiscard]] bool ClipboardHasFiles() const { return m_bClipboardHasFiles; }

    // The panes' fallback drop sink: files dropped onto their empty areas go to the shown
    // folder; text is offered the copy cursor but refused.
    unsigned DragEnter(QWidget* window, const QMimeData* data, unsigned keyState,
                       QPoint point) override;
    void DragLeave(QWidget* window) override;
    unsigned DragOver(QWidget* window, const QMimeData* data, unsigned keyState,
                      QPoint point) override;
    unsigned DragScroll(QWidget* window, unsigned keyState, QPoint point) override;
    bool Drop(QWidget* window, const QMimeData* data, unsigned effect, QPoint point) override;
    [[nodiscard]] bool BlocksDrops() const override { return m_bBlockDrops; }

    // Refuses to close while a transfer runs or waits, or while the session is inside one of
    // its calls (the close is tried again once it has returned).
    bool CanCloseFrame(ui::CFrameWnd* frame) override;

    [[nodiscard]] ListingParser* GetParser() const { return m_pParser.get(); }
    [[nodiscard]] engine::CommBase& Session() { return *m_comm; }
    [[nodiscard]] bool QuitWhenDone() const { return m_bQuitWhenDone; }
    // Lives as long as the document: what may outlive the document holds it in a QPointer.
    [[nodiscard]] QObject* Lifetime() { return &m_reaper; }

    engine::SiteSettings m_settings;
    // No drag-out or clipboard fetch runs; the file list's own drag runs.
    bool m_bFetchIdle = true;
    bool m_bBlockDrops = false;

    static constexpr const char* kTransfersPending =
        "There are still transfers pending.\nPlease close them first.";

    std::string m_strFindText;
    std::uint32_t m_nFindFlags = 3;  // folders and files

private:
    // While a sheet or page runs, the parser it may use stays: a new one waits for its end.
    class SheetScope {
    public:
        explicit SheetScope(CFtpDoc& doc) : m_doc(doc) { ++m_doc.m_nSheetDepth; }
        ~SheetScope();
        SheetScope(const SheetScope&) = delete;
        SheetScope& operator=(const SheetScope&) = delete;

    private:
        CFtpDoc& m_doc;
    };

    void RegisterCommands();
    [[nodiscard]] FList* FileList() const;
    [[nodiscard]] int SelectedCount() const;
    void FindFrom(bool makeVisible);
    // The next file of the folder shown after row `after` that Find's text matches; -1: none.
    [[nodiscard]] int NextListMatch(int after) const;
    // m_settings from a URL's site fields (with `unescape`, user and password un-escaped).
    FtpUrl SiteFromURL(std::string_view url, bool unescape);
    // The commands that act on the panes.
    void AddPaneCommands();
    void AddClipboardCommands();
    void WatchClipboard();
    // The site is set: no file, a title from the site, modified, and connected when shown.
    void SiteChanged(bool connect);
    void Connect();
    void DeleteEndedTransfers();
    // A file URL: the download in a background window; false when it cannot start.
    bool StartDownload(const std::string& file, const std::string& size, char type);
    [[nodiscard]] std::string DownloadFolderFor(const std::optional<std::string>& requested) const;

    std::unique_ptr<ListingParser> m_pParser;
    // The window can close inside one of the session's own calls: the session is disposed
    // of, never destroyed under them.
    std::unique_ptr<engine::CommBase> m_comm = std::make_unique<engine::CommBase>();
    // The windows of the downloads this document started, and those of them still running.
    std::vector<std::unique_ptr<BkTrnDlg>> m_transferWindows;
    std::list<BkTrnDlg*> m_transfers;
    // Carries the deletion of ended windows; it goes with the document.
    QObject m_reaper;
    bool m_bQuitWhenDone = false;
    bool m_bClipboardHasFiles = false;
    StatusBlock m_statusBlock;
    int m_nSheetDepth = 0;
    bool m_bParserPending = false;
    // Grows with each start of a session, so that a password look-up that answers late
    // starts only the latest one.
    std::uint64_t m_nSessionSerial = 0;
};

}  // namespace zl::browser
