#pragma once

// BkTrnDlg: the window of a download that a file URL on the command line starts while the
// main window stays hidden. It owns a whole session of its own (settings copy, parser clone,
// log) and is that session's notify sink: it connects, retrieves, hides when the file is in,
// and after a failure stays with "Close" so that its log can be read. The document is told
// when it ends (CFtpDoc::RemoveTransfer) and deletes it afterwards.

#include "browser/listing/listing_parser.h"
#include "browser/ui/transfer_dlg.h"
#include "engine/comm_notify.h"
#include "engine/commbase.h"
#include "engine/site_settings.h"

#include <memory>

namespace zl::browser {

class BkTrnLog;
class CFtpDoc;

class BkTrnDlg : public TransferDlg, public engine::CommNotify {
public:
    static constexpr unsigned kTemplateId = 167;
    static constexpr int kLogPlaceId = 1013;
    static constexpr int kStatusPlaceId = 1015;
    static constexpr int kLogViewId = 0xE900;
    // The status after a failed command.
    static constexpr int kFailedStatus = 6;

    BkTrnDlg(QWidget* parent, unsigned captionId, const engine::SiteSettings& settings,
             const ListingParser& parser, CFtpDoc* owner);
    ~BkTrnDlg() override;

    bool OnInitDialog() override;
    void OnCancel() override;

    // Connects and queues the retrieve; false when the window's session cannot start.
    bool StartRetrieve(engine::ItemList remoteNames, engine::ItemList localNames, int prompt);
    bool StartSend(engine::ItemList localPaths, engine::ItemList remoteNames);
    bool StartSendTree(const engine::ItemList& localFolders, const std::string* folder);
    // The document goes: the session is unplugged and nothing reports to it any more.
    void Abandon();

    [[nodiscard]] bool IsFinished() const { return m_bFinished; }
    [[nodiscard]] bool HasEnded() const { return m_bEnded; }
    [[nodiscard]] engine::CommBase& Session() { return *m_session; }
    [[nodiscard]] BkTrnLog* Log() const { return m_log; }

    void SetStatus(engine::SessionStatus state, int value) override;
    [[nodiscard]] engine::SessionStatus GetStatusState() override { return m_status; }
    void OnTransferState(bool begin, int index, const char* localName, const char* remoteName,
                         std::int64_t size, engine::Request request) override;
    [[nodiscard]] bool OnProgress(std::int64_t total, std::int64_t done, engine::Request request,
                                  const char* localName, const char* remoteName) override;
    void FreeRequest(bool failed, engine::Request request) override;
    [[nodiscard]] engine::SiteSettings* GetSettings() override { return &m_settings; }

private:
    bool Layout();
    void ShowStatus(int status);
    // Once: the window leaves the document's list.
    void End();

    engine::SiteSettings m_settings;
    std::unique_ptr<ListingParser> m_parser;
    std::unique_ptr<engine::CommBase> m_session;
    BkTrnLog* m_log = nullptr;
    CFtpDoc* m_owner;
    engine::SessionStatus m_status = engine::SessionStatus::Disconnected;
    bool m_bFinished = false;
    bool m_bEnded = false;
    // Where the file being received goes.
    std::string m_localPath;
};

}  // namespace zl::browser
