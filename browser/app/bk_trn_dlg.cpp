/*
 * Runs one transfer in its own window over its own session. The dialog must exist first:
 * OnInitDialog makes the log, and each Start method goes through Layout, which plugs window and
 * log into the session and connects before the work is queued. From then on the session drives the
 * window through SetStatus, OnTransferState, OnProgress and FreeRequest. Two flags steer the end:
 * m_bFinished marks a failure whose window stays open, m_bEnded that End has run.
 */
#include "browser/app/bk_trn_dlg.h"

#include "browser/app/bk_trn_log.h"
#include "browser/app/ftp_doc.h"
#include "browser/ui/transfer_dlg_template.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/animation.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/services/message_box.h"

#include <QLayout>

#include <iostream>

namespace zl::browser {

namespace {

constexpr int kLogWidth = 480;
constexpr int kLogHeight = 160;

// The file name, progress and byte controls start out empty and are filled as the transfer
// reports. The log edit only reserves space: OnInitDialog puts the real log view there at the same
// size.
void BuildBackgroundTransferDialog(QWidget* dialog)
{
    ui::DialogBuilder b(dialog, "Receiving");
    b.Anim(kTransferAnimationId)->setFixedSize(kLogWidth, 50);
    b.Text(kTransferFileNameId, "")->setFixedWidth(kLogWidth);
    b.Progress(kTransferProgressId)->setFixedWidth(kLogWidth);
    b.Text(kTransferBytesId, "")->setFixedWidth(kLogWidth);
    b.Text(BkTrnDlg::kStatusPlaceId, "avi pos holder")->setFixedWidth(kLogWidth);
    b.MultiLineEdit(BkTrnDlg::kLogPlaceId)->setFixedSize(kLogWidth, kLogHeight);
    b.Buttons({{ui::IDCANCEL, "Cancel", true}});
}

const ModuleDialog kTemplate{BkTrnDlg::kTemplateId, &BuildBackgroundTransferDialog};

// What the status line shows for each status the session reports, and for a failure.
const char* StatusText(int status)
{
    // 6 is the window's own value for a failure. An unlisted number gives an empty string, so the
    // status line goes blank rather than keep an old text.
    switch (status) {
    case 1: return "Connecting";
    case 2: return "Connected";
    case 3: return "Disconnected";
    case 4: return "Receiving";
    case 5: return "Command sent";
    case 7: return "Logging on";
    case BkTrnDlg::kFailedStatus: return "Failed";
    default: return "";
    }
}

}  // namespace

// The parser is cloned because the session keeps using it for path conversion while this window
// lives. The owner is a plain pointer, which Abandon clears when the document goes first.
BkTrnDlg::BkTrnDlg(QWidget* parent, unsigned captionId, const engine::SiteSettings& settings,
                   const ListingParser& parser, CFtpDoc* owner)
    : TransferDlg(parent, captionId, kTemplateId),
      m_settings(false),
      m_parser(parser.Clone()),
      m_session(std::make_unique<engine::CommBase>()),
      m_owner(owner)
{
    m_settings = settings;
}

BkTrnDlg::~BkTrnDlg()
{
    ui::MessageBeep(0xFFFFFFFF);
    // The sink and the log are unplugged before the session is disposed of, so that it cannot
    // report to a window that is already being destroyed.
    m_session->SetNotify(nullptr);
    m_session->SetLog(nullptr);
    engine::CommBase::Dispose(std::move(m_session));
    DestroyWindow();
}

bool BkTrnDlg::OnInitDialog()
{
    TransferDlg::OnInitDialog();
    QWidget* window = GetSafeHwnd();
    m_log = new BkTrnLog(window);
    m_log->setObjectName(QStringLiteral("BkTrnLog"));
    ui::setControlId(m_log, kLogViewId);
    // The log view takes the place of its holder in the dialog's layout.
    if (QWidget* holder = GetDlgItem(kLogPlaceId)) {
        m_log->setFixedSize(kLogWidth, kLogHeight);
        // replaceWidget returns the layout item that held the old widget, and the caller owns it,
        // hence the delete. The holder widget itself is still a child of the dialog and would show
        // beneath the log if it were not hidden.
        if (QLayout* layout = holder->parentWidget()->layout())
            delete layout->replaceWidget(holder, m_log);
        holder->hide();
    }
    ShowStatus(static_cast<int>(engine::SessionStatus::Disconnected));
    return true;
}

// Lays nothing out: it wires the session up and queues the connect. It fails before OnInitDialog
// has made the log. True means only that the connect was queued; whether it succeeds arrives later
// through the callbacks.
bool BkTrnDlg::Layout()
{
    QWidget* window = GetSafeHwnd();
    if (window == nullptr || m_log == nullptr)
        return false;
    m_session->SetNotify(this);
    m_session->SetLog(m_log);
    m_session->SetPathConversion(m_parser.get());
    return m_session->Connect(false, false, true, engine::kNoRequest).queued;
}

bool BkTrnDlg::StartRetrieve(engine::ItemList remoteNames, engine::ItemList localNames, int prompt)
{
    if (!Layout())
        return false;
    // The name shows at once, also when the file never begins to come.
    if (const std::string* first = localNames.GetNext(false)) {
        // The name is copied now because the list is moved into the session just below.
        std::string name = *first;
        SetFileName(name);
    }
    return m_session
        ->Retrieve(std::move(remoteNames), std::move(localNames), engine::kNoRequest, prompt)
        .queued;
}

bool BkTrnDlg::StartSend(engine::ItemList localPaths, engine::ItemList)
{
    if (!Layout())
        return false;
    return m_session->Send(std::move(localPaths), nullptr, false, engine::kNoRequest).queued;
}

bool BkTrnDlg::StartSendTree(const engine::ItemList& localFolders, const std::string* folder)
{
    if (!Layout())
        return false;
    return m_session
        ->SendTree(localFolders, folder, false, m_parser->GetSeparator(), engine::kNoRequest)
        .queued;
}

void BkTrnDlg::Abandon()
{
    // With no owner, End still sets its flag but calls nobody, and FreeRequest prints no line. The
    // session itself lives on until the destructor.
    m_owner = nullptr;
    m_session->SetNotify(nullptr);
    m_session->SetLog(nullptr);
    m_session->SetPathConversion(nullptr);
}

void BkTrnDlg::ShowStatus(int status)
{
    if (auto* text = GetDlgItem<ui::StaticText>(kStatusPlaceId))
        text->SetWindowText(StatusText(status));
}

void BkTrnDlg::SetStatus(engine::SessionStatus state, int)
{
    m_status = state;
    ShowStatus(static_cast<int>(state));
}

void BkTrnDlg::OnTransferState(bool begin, int, const char* localName, const char* remoteName,
                               std::int64_t size, engine::Request)
{
    if (begin) {
        if (auto* animation = GetDlgItem<ui::Animation>(kTransferAnimationId))
            animation->Play();
        // An empty local name counts as missing: with "" and "/pub/a.txt" the window shows
        // "/pub/a.txt". m_localPath takes the local name alone, so it stays empty then and
        // FreeRequest announces no saved file.
        std::string name = localName != nullptr && *localName != '\0' ? localName
                           : remoteName != nullptr                    ? remoteName
                                                                      : "";
        SetFileName(name);
        SetTotal(size);
        m_localPath = localName != nullptr ? localName : "";
    } else if (!m_bFinished) {
        // The window hides as soon as a file ends; a failure reported afterwards makes FreeRequest
        // show it again. Once m_bFinished is set, a late end no longer hides the log.
        if (QWidget* window = GetSafeHwnd())
            window->hide();
    }
}

bool BkTrnDlg::OnProgress(std::int64_t total, std::int64_t done, engine::Request, const char*,
                          const char*)
{
    if (m_log != nullptr)
        m_log->repaint();
    // The session gives the total first, SetProgress takes the amount done first. The result
    // passes the dialog's cancel flag back to the session.
    SetProgress(done, total);
    return IsCancelled();
}

void BkTrnDlg::FreeRequest(bool failed, engine::Request)
{
    // After a failure or the end, further requests being freed change nothing, so the "Failed"
    // text stays and End is not reached from here.
    if (m_bFinished || m_bEnded)
        return;
    if (!failed) {
        // A program started to fetch one address ends with this window: it says where the
        // file went, for whoever started it.
        if (m_owner != nullptr && m_owner->QuitWhenDone() && !m_localPath.empty())
            std::cout << "Saved " << m_localPath << std::endl;
        // The group being freed is still counted. With two groups queued the window stays for the
        // second; with a count of one this was the last, and the window ends.
        if (m_session->GetGroupCount() <= 1)
            End();
        return;
    }
    // Later groups would run on a session that has failed: they go. The failing group itself
    // leaves the queue on its own.
    if (m_session->GetGroupCount() > 1)
        m_session->RemoveLastGroup();
    // Set before the window is shown again: from here OnCancel closes at once, which is what the
    // button's new text "Close" promises.
    m_bFinished = true;
    // The window stays, shown, for its log to be read.
    if (QWidget* window = GetSafeHwnd())
        window->show();
    ShowStatus(kFailedStatus);
    if (auto* animation = GetDlgItem<ui::Animation>(kTransferAnimationId))
        animation->Stop();
    if (QWidget* cancel = GetDlgItem(ui::IDCANCEL))
        ui::SetWindowText(cancel, "Close");
    ui::MessageBeep(ui::MB_ICONEXCLAMATION);
}

void BkTrnDlg::OnCancel()
{
    // Nothing is moving that a flag could stop: the window closes at once.
    if (!m_session->IsConnected() || m_bFinished || !m_session->IsFileTransferRunning()) {
        if (QWidget* window = GetSafeHwnd())
            window->hide();
        End();
        return;
    }
    // A running transfer is not cut off here: the base class takes the cancel, and OnProgress
    // hands its flag to the session at the next report.
    TransferDlg::OnCancel();
}

void BkTrnDlg::End()
{
    if (m_bEnded)
        return;
    // Set before the owner is called, so that a call coming back in during RemoveTransfer returns
    // at once and the document hears of the end a single time.
    m_bEnded = true;
    if (m_owner != nullptr)
        m_owner->RemoveTransfer(this);
}

}  // namespace zl::browser
