// The site document's status services: the session's status and progress in the status bar
// and its animation, or in the status block while the document is active in place; and the
// combo bar's callbacks.

#include "browser/app/ftp_doc.h"

#include "browser/app/status_words.h"
#include "framework/bars/ani_bar.h"
#include "framework/bars/combo_bar.h"
#include "framework/bars/ws_status_bar.h"
#include "framework/frames/base_frame.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/message_box.h"

namespace zl::browser {

namespace {

// The main frame's, never the in-place frame's: the bars are the main window's.
fw::CBaseFrame* MainWindowFrame()
{
    ui::WinApp* app = ui::AfxGetApp();
    return app != nullptr ? qobject_cast<fw::CBaseFrame*>(app->GetMainWnd()) : nullptr;
}

void SetFrameMessage(std::string_view text)
{
    if (auto* frame = qobject_cast<ui::CFrameWnd*>(ui::AfxGetMainWnd()))
        frame->SetMessageText(text);
}

}  // namespace

bool CFtpDoc::SetStatus(engine::SessionStatus state, int value)
{
    const int number = static_cast<int>(state);
    fw::CBaseFrame* main = MainWindowFrame();
    if (fw::CAniBar* bar = main != nullptr && !IsInPlaceActive() ? main->GetAniBar() : nullptr)
        bar->SetAnimation(state != engine::SessionStatus::Connected &&
                          state != engine::SessionStatus::Disconnected);
    if (!IsInPlaceActive()) {
        const auto previous = static_cast<engine::SessionStatus>(GetStatusState());
        if (const std::optional<std::string> words = StatusWords(state, previous,
                                                                 m_settings.hostName))
            ShowStatus(number, value, *words, -1, -1);
        else
            ShowStatusState(number, value);
        return true;
    }
    if (!CreateStatusBlock())
        return true;
    // A container reads 0 as no status at all: a state of 0 leaves the last one standing.
    m_statusBlock.Write(number != 0 ? number : m_statusBlock.State(), value);
    SetFrameMessage("");
    return true;
}

void CFtpDoc::ShowActivity(std::string_view text)
{
    if (!text.empty()) {
        ShowStatusText(text);
        return;
    }
    const engine::SessionStatus state = m_comm->IsConnected() ? engine::SessionStatus::Connected
                                                              : engine::SessionStatus::Disconnected;
    ShowStatusText(StatusWords(state, state, m_settings.hostName).value_or(""));
}

bool CFtpDoc::CreateStatusBlock()
{
    if (m_statusBlock.IsOpen())
        return true;
    if (!m_statusBlock.Create())
        return false;
    // In place the container sees both texts through its status line.
    SetFrameMessage(StatusBlock::Announcement());
    SetFrameMessage("");
    return true;
}

void CFtpDoc::SetStatusProgress(int low, int high)
{
    if (IsInPlaceActive())
        return;
    // Kept, so that the status texts shown later show the same progress.
    m_nStatusValue = low;
    m_nStatusTotal = high;
    if (fw::CWSStatusBar* bar = GetStatusBar())
        bar->SetStatusRange(low, high);
}

void CFtpDoc::SetStatusValue(int position)
{
    if (IsInPlaceActive())
        return;
    m_nStatusValue = position;
    if (fw::CWSStatusBar* bar = GetStatusBar())
        bar->SetStatusPos(position);
}

int CFtpDoc::GetStatusState() const
{
    if (IsInPlaceActive())
        return 0;
    const fw::CWSStatusBar* bar = GetStatusBar();
    return bar != nullptr ? bar->GetState() : m_nStatusState;
}

void CFtpDoc::HookComboBar()
{
    fw::CBaseFrame* main = MainWindowFrame();
    fw::CComboBar* bar = main != nullptr ? main->GetComboBar() : nullptr;
    if (bar == nullptr)
        return;
    bar->SetTextCallback(
        [this](const std::string& text, std::string& result) { return OnComboText(text, result); });
    bar->SetDoneCallback([this](int unused) { OnComboDone(unused); });
}

bool CFtpDoc::OnComboText(const std::string& text, std::string& result)
{
    ui::AfxMessageBox(text, ui::MB_OK);
    if (text.find("fuck") == std::string::npos)
        return false;
    result = text + " - Don't swear";
    return true;
}

void CFtpDoc::OnComboDone(int)
{
    if (fw::CBaseFrame* main = MainWindowFrame())
        main->setFocus();
}

}  // namespace zl::browser
