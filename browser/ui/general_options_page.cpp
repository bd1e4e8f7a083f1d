/*
 * Exchanges the keyboard delay, the file name prompt and the completion options with m_copy. The
 * completion options are bits of one number, and a table ties each bit to its check box, so that
 * loading and saving walk the same pairs. ApplyIfSaving comes last, after all the fields of m_copy
 * have been brought up to date.
 */
#include "browser/ui/general_options_page.h"

#include "browser/ui/site_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/up_down.h"
#include "platform/ui/dialogs/data_exchange.h"

#include <algorithm>

namespace zl::browser {

using namespace site_ids;
using engine::OptionsPart;

const zl::ModuleDialog g_generalOptionsTemplate{kGeneralOptionsPage, &BuildGeneralOptionsPage};

namespace {

struct CompletionBox {
    int id;
    std::uint32_t flag;
};
// Both loops in DoDataExchange use this table, so an option needs one entry here to be both shown
// and stored.
constexpr CompletionBox kCompletionBoxes[] = {{kRestoreWindow, OptionsPart::restoreWindow},
                                              {kMakeSound, OptionsPart::makeSound},
                                              {kRefreshHost, OptionsPart::refreshHost},
                                              {kShowMessage, OptionsPart::showMessage}};

}  // namespace

GeneralOptionsPage::GeneralOptionsPage(engine::SiteSettings* target)
    : PrefPage(kGeneralOptionsPage, nullptr, target)
{
}

void GeneralOptionsPage::DoDataExchange(zl::ui::DataExchange* dx)
{
    PrefPage::DoDataExchange(dx);
    // A negative delay shows as 0; cast directly, it would become a very large unsigned number.
    unsigned delay = static_cast<unsigned>(std::max(m_copy.keyboardSelectDelay, 0));
    zl::ui::DDX_Text(dx, kKeyboardDelay, delay);
    zl::ui::DDV_MinMaxUInt(dx, delay, 0, kMaxUpDown);
    zl::ui::DDX_Check(dx, kPromptForFileName, m_copy.promptForFileName);
    if (!dx->Saving()) {
        for (const CompletionBox& box : kCompletionBoxes) {
            if (auto* check = GetDlgItem<zl::ui::CheckBox>(box.id))
                check->SetCheck((m_copy.completionFlags & box.flag) != 0 ? 1 : 0);
        }
        // The arrows get the same limits, 0 to kMaxUpDown, that the check on the typed number
        // uses.
        if (auto* spin = GetDlgItem<zl::ui::UpDown>(kKeyboardDelaySpin))
            spin->SetRange(0, static_cast<int>(kMaxUpDown));
        // Loading ends here, so showing the page does not rebuild completionFlags from the boxes.
        return;
    }
    m_copy.keyboardSelectDelay = static_cast<std::int32_t>(delay);
    // Bits without a box of their own are dropped.
    m_copy.completionFlags = 0;
    for (const CompletionBox& box : kCompletionBoxes) {
        auto* check = GetDlgItem<zl::ui::CheckBox>(box.id);
        // A box that is not found counts as cleared, so its bit stays 0.
        if (check != nullptr && check->GetCheck() != 0)
            m_copy.completionFlags |= box.flag;
    }
    ApplyIfSaving(dx);
}

// Copies just the three settings this page edits; everything else in `to` keeps its value.
void GeneralOptionsPage::CopyFields(const engine::SiteSettings& from, engine::SiteSettings& to)
{
    to.completionFlags = from.completionFlags;
    to.promptForFileName = from.promptForFileName;
    to.keyboardSelectDelay = from.keyboardSelectDelay;
}

}  // namespace zl::browser
