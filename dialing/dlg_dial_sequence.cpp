/*
 * Edits the codes in m_step with one row of controls for each step. OnInitDialog turns each code
 * into a list selection and, for a wait, a number of seconds; OnTokenChosen shows or hides the
 * seconds as the user picks; OnOK turns the rows back into codes. Since m_step is written nowhere
 * but in OnOK, it keeps the given codes while the dialog is open.
 */
#include "dialing/dlg_dial_sequence.h"

#include "dialing/dialing_ids.h"
#include "dialing/library_string.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/up_down.h"
#include "platform/ui/controls/win_codes.h"

#include <algorithm>
#include <charconv>

namespace zl::dialing {

namespace {

// Pairs a list text with its stored code. Position and code differ (5 comes after 9), so the code
// travels as item data. Wait has to stay the last entry, because OnInitDialog selects the last one
// for it.
struct Token {
    unsigned text;
    std::uint16_t code;
};

// In the order the lists show them.
constexpr Token kTokens[] = {
    {IDS_STEP_UNUSED, 0},
    {IDS_STEP_SERVICE_ACCESS, 1},
    {IDS_STEP_RECIPIENT, 2},
    {IDS_STEP_CARD_NUMBER, 3},
    {IDS_STEP_SECOND_DIAL_TONE, 4},
    {IDS_STEP_PULSE, 6},
    {IDS_STEP_TONE, 7},
    {IDS_STEP_HOOKFLASH, 9},
    {IDS_STEP_BONG, 5},
    {IDS_STEP_WAIT, CDlgDialSequence::kWait},
};

constexpr int kMinSeconds = 1;
constexpr int kMaxSeconds = 999;
constexpr int kSecondsWhenChosen = 4;

// The edit's text as an unsigned number; 0 when it is none.
unsigned ReadUnsigned(const std::string& text)
{
    // The whole text must be digits: "12a", " 12", "-5", an empty text and a number too large for
    // unsigned all give 0, which OnOK then raises to the minimum.
    unsigned value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? value : 0;
}

}  // namespace

CDlgDialSequence::CDlgDialSequence(QWidget* parent)
    : Dialog(IDD_DIAL_SEQUENCE, parent, LinkedLibraryModule())
{
    // The row is captured by value, so each handler keeps its own index after the loop has ended.
    for (std::size_t row = 0; row < kDialSequenceSteps; ++row) {
        OnNotification(ui::CBN_SELCHANGE, static_cast<unsigned>(kDialSequenceRows[row].list),
                       [this, row] { OnTokenChosen(row); });
    }
}

bool CDlgDialSequence::OnInitDialog()
{
    Dialog::OnInitDialog();
    for (std::size_t row = 0; row < kDialSequenceSteps; ++row) {
        const DialSequenceRow& ids = kDialSequenceRows[row];
        GetDlgItem<ui::UpDown>(ids.upDown)->SetRange(kMinSeconds, kMaxSeconds);
        auto* tokens = GetDlgItem<ui::ComboBox>(ids.list);
        tokens->ResetContent();
        for (const Token& token : kTokens) {
            const int index = tokens->AddString(LibraryString(token.text));
            tokens->SetItemData(index, token.code);
        }
        const std::uint16_t step = m_step[row];
        if (step < kWait) {
            // A code below kWait with no entry, such as 8, leaves match at -1. OnOK stores 0 for a
            // row without a selection.
            int match = -1;
            for (int i = 0; i < tokens->GetCount(); ++i) {
                if (tokens->GetItemData(i) == step)
                    match = i;
            }
            tokens->SetCurSel(match);
            ShowSeconds(row, false);
        } else {
            // Every code from kWait up is a wait: 130 selects the last entry and shows 30 seconds.
            tokens->SetCurSel(tokens->GetCount() - 1);
            ShowSeconds(row, true);
            GetDlgItem<ui::Edit>(ids.seconds)->SetWindowText(std::to_string(step - kWait));
        }
    }
    return true;
}

void CDlgDialSequence::ShowSeconds(std::size_t row, bool shown)
{
    const DialSequenceRow& ids = kDialSequenceRows[row];
    for (int id : {ids.seconds, ids.upDown, ids.label}) {
        if (QWidget* control = GetDlgItem(id)) {
            control->setVisible(shown);
            control->setEnabled(shown);
        }
    }
}

void CDlgDialSequence::OnTokenChosen(std::size_t row)
{
    const DialSequenceRow& ids = kDialSequenceRows[row];
    auto* tokens = GetDlgItem<ui::ComboBox>(ids.list);
    const int selected = tokens->GetCurSel();
    const bool wait = selected >= 0 && tokens->GetLBText(selected) == LibraryString(IDS_STEP_WAIT);
    ShowSeconds(row, wait);
    // Choosing Wait puts 4 seconds in the field, replacing whatever it held.
    if (wait)
        GetDlgItem<ui::Edit>(ids.seconds)->SetWindowText(std::to_string(kSecondsWhenChosen));
}

void CDlgDialSequence::OnOK()
{
    for (std::size_t row = 0; row < kDialSequenceSteps; ++row) {
        const DialSequenceRow& ids = kDialSequenceRows[row];
        auto* tokens = GetDlgItem<ui::ComboBox>(ids.list);
        const int selected = tokens->GetCurSel();
        if (selected < 0) {
            m_step[row] = 0;
            continue;
        }
        const auto code = static_cast<std::uint16_t>(tokens->GetItemData(selected));
        if (code != kWait) {
            m_step[row] = code;
            continue;
        }
        const unsigned typed = ReadUnsigned(GetDlgItem<ui::Edit>(ids.seconds)->GetWindowText());
        // Clamping while still unsigned keeps a huge number from turning negative in the cast. An
        // empty field becomes 1 second and code 101; 1500 becomes 999 seconds and code 1099.
        const int seconds = static_cast<int>(std::clamp<unsigned>(typed, kMinSeconds, kMaxSeconds));
        m_step[row] = static_cast<std::uint16_t>(kWait + seconds);
    }
    EndDialog(ui::IDOK);
}

}  // namespace zl::dialing
