#pragma once

// The modeless dialog of one running transfer: an animation, the file name, a progress bar
// and the byte count. Cancel only raises a flag, which the transfer's progress polls; the
// dialog stays until its owner deletes it when the transfer ends.
//
// Totals and counts are 64-bit; a total of 0 or less is unknown until a later report gives
// one. The bar's range stays within 16 bits, so larger totals are scaled.

#include "platform/ui/dialogs/dialog.h"

#include <cstdint>
#include <string>

namespace zl::browser {

class TransferDlg : public ui::Dialog {
public:
    static constexpr unsigned kSendingCaption = 1012;
    static constexpr unsigned kReceivingCaption = 1013;
    static constexpr unsigned kAnimationClip = 131;
    static constexpr int kMaxRange = 32767;

    // Template 0 is the transfer dialog's own (143).
    TransferDlg(QWidget* parent, unsigned captionId, unsigned templateId = 0);

    bool OnInitDialog() override;
    void OnCancel() override;
    [[nodiscard]] bool IsCancelled() const { return m_bCancelled; }

    bool SetTotal(std::int64_t total);
    bool SetProgress(std::int64_t done, std::int64_t total);
    [[nodiscard]] int ScalePos(std::int64_t done) const;
    // Shortens `name` in place to the file name's width and shows it; the bar goes to 0.
    bool SetFileName(std::string& name);
    void SetBytesText(std::int64_t done, std::int64_t total);

    [[nodiscard]] std::int64_t Total() const { return m_nTotal; }
    [[nodiscard]] int Range() const { return m_nRange; }

private:
    int m_nRange = 0;
    std::int64_t m_nTotal = 0;
    unsigned m_nCaptionId;
    bool m_bCancelled = false;
};

}  // namespace zl::browser
