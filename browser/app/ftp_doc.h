#pragma once

// CFtpDoc: the FTP site document. The program shows one at a time: one site's settings, the
// site's FTP session, the listing parser of its host type (also the session's remote-path
// forms) and the background transfer windows that download URLs open. It reads and writes the
// site file (a compound file whose stream "Contents" holds the header, the site part of the
// settings and, when asked for, the folder tree with its cached listings), opens ftp:// URLs
// and builds the site's own URL.

#include "browser/listing/listing_parser.h"
#include "engine/commbase.h"
#include "engine/host_type.h"
#include "engine/session_status.h"
#include "engine/site_settings.h"
#include "framework/olebase/ole_base_doc.h"

#include <QObject>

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
class ViewBase;

class CFtpDoc : public fw::COleBaseDoc {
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
    // window. Anything else is taken as a host name.
    bool OpenURL(std::string_view url);
    // The New command: the New Site dialog, then the new site in place of this one.
    void OnFileNew();
    void CreateListingParser();
    void SetHostType(engine::HostType type);
    void SetSystemName(std::string_view name);
    void RemoveTransfer(BkTrnDlg* window);
    [[nodiscard]] std::size_t TransferCount() const { return m_transfers.size(); }
    // The running background window `index`, or null.
    [[nodiscard]] BkTrnDlg* TransferWindow(std::size_t index) const
    {
        return index < m_transfers.size() ? *std::next(m_transfers.begin(), static_cast<long>(index))
                                          : nullptr;
    }

    [[nodiscard]] ViewBase* GetSplitter() const;
    [[nodiscard]] CMainSplit* GetMainSplitter() const;

    [[nodiscard]] static std::string UrlUnescape(std::string_view text);
    [[nodiscard]] static std::string UrlEscapeChar(std::string_view text, char c);
    [[nodiscard]] static std::string UrlEscape(std::string_view text);

    // The session's status in the status bar, in words too, and the bar's progress (-1 keeps
    // the total).
    void SetStatus(engine::SessionStatus state, int value);
    // What the session does now ("Listing /pub"), in the status bar's message pane; empty:
    // the words of the session's state.
    void ShowActivity(std::string_view text);
    [[nodiscard]] engine::SessionStatus GetStatusState() const;
    void ShowProgress(int value, int total);

    [[nodiscard]] ListingParser* GetParser() const { return m_pParser.get(); }
    [[nodiscard]] engine::CommBase& Session() { return *m_comm; }
    [[nodiscard]] bool QuitWhenDone() const { return m_bQuitWhenDone; }

    engine::SiteSettings m_settings;

private:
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
    // Grows with each start of a session, so that a password look-up that answers late
    // starts only the latest one.
    std::uint64_t m_nSessionSerial = 0;
};

}  // namespace zl::browser
