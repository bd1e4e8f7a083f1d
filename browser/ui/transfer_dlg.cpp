#include "browser/ui/transfer_dlg.h"

#include "browser/ui/path_ellipsis.h"
#include "browser/ui/transfer_dlg_template.h"
#include "framework/resource/res_string.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/animation.h"
#include "platform/ui/controls/progress_bar.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/static_text.h"

#include <QFontMetrics>

#include <algorithm>

namespace zl::browser {

namespace {

const ModuleDialog kTemplate{kTransferDialogTemplate, &BuildTransferDialog};
const ModuleStrings kCaptions{{TransferDlg::kSendingCaption, "Sending"},
                              {TransferDlg::kReceivingCaption, "Receiving"}};

}  // namespace

TransferDlg::TransferDlg(QWidget* parent, unsigned captionId, unsigned templateId)
    : Dialog(templateId == 0 ? kTransferDialogTemplate : templateId, parent),
      m_nCaptionId(captionId)
{
}

bool TransferDlg::OnInitDialog()
{
    // The base call comes first, before the controls are looked up.
    Dialog::OnInitDialog();
    GetSafeHwnd()->setWindowTitle(ui::ToQString(fw::LoadResString(ProgramModule(), m_nCaptionId)));
    if (auto* animation = GetDlgItem<ui::Animation>(kTransferAnimationId)) {
        animation->Open(kAnimationClip);
        animation->Play();
    }
    return true;
}

void TransferDlg::OnCancel()
{
    // The base class is not called, so the dialog stays open and the flag stays set for the owner
    // to read.
    m_bCancelled = true;
}

// An unknown total leaves an empty bar: its range is one step that is never reached.
bool TransferDlg::SetTotal(std::int64_t total)
{
    m_nTotal = std::max<std::int64_t>(total, 0);
    // The limit is applied in 64 bits before the cast: a total of 5000000000 gives 32767 instead
    // of overflowing an int.
    m_nRange = static_cast<int>(std::min<std::int64_t>(m_nTotal, kMaxRange));
    if (auto* bar = GetDlgItem<ui::ProgressBar>(kTransferProgressId)) {
        bar->SetRange(0, std::max(m_nRange, 1));
        bar->SetPos(0);
    }
    SetBytesText(0, m_nTotal);
    return true;
}

bool TransferDlg::SetProgress(std::int64_t done, std::int64_t total)
{
    // A total is taken over only while none is known; later ones are ignored. SetTotal also puts
    // the bar back to 0, so it has to run before the position is set.
    if (m_nTotal == 0 && total > 0)
        SetTotal(total);
    if (auto* bar = GetDlgItem<ui::ProgressBar>(kTransferProgressId))
        bar->SetPos(ScalePos(done));
    SetBytesText(done, m_nTotal);
    return true;
}

// Small totals move the bar by bytes; larger ones are scaled into the range, and a count
// beyond the total stays at the bar's end.
int TransferDlg::ScalePos(std::int64_t done) const
{
    if (m_nTotal <= 0)
        return 0;
    const std::int64_t position = m_nTotal == m_nRange
                                      ? done
                                      : static_cast<std::int64_t>(static_cast<double>(m_nRange) *
                                                                  static_cast<double>(done) /
                                                                  static_cast<double>(m_nTotal));
    return static_cast<int>(std::clamp<std::int64_t>(position, 0, m_nRange));
}

bool TransferDlg::SetFileName(std::string& name)
{
    if (auto* text = GetDlgItem<ui::StaticText>(kTransferFileNameId)) {
        const QFontMetrics metrics(text->font());
        // Widths are measured in the label's own font, so that the shortened name fits what is
        // drawn. The caller's string is changed too.
        ShortenPath(name, text->contentsRect().width(), [&metrics](std::string_view part) {
            return metrics.horizontalAdvance(ui::ToQString(part));
        });
        text->SetWindowText(name);
    }
    // Only the bar is reset. The old total stays, so a next file of another size needs SetTotal as
    // well.
    if (auto* bar = GetDlgItem<ui::ProgressBar>(kTransferProgressId))
        bar->SetPos(0);
    return true;
}

void TransferDlg::SetBytesText(std::int64_t done, std::int64_t total)
{
    auto* text = GetDlgItem<ui::StaticText>(kTransferBytesId);
    if (text == nullptr)
        return;
    text->SetWindowText(total > 0 ? std::to_string(done) + " bytes of " + std::to_string(total)
                                  : std::to_string(done) + " bytes transfered");
}

}  // namespace zl::browser
