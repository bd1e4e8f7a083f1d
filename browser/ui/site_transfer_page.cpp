#include "browser/ui/site_transfer_page.h"

#include "browser/ui/site_ids.h"
#include "engine/prompts/line_text_check.h"
#include "framework/resource/res_string.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/up_down.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"

#include <algorithm>

namespace zl::browser {

using namespace site_ids;
using engine::SitePart;

const zl::ModuleDialog g_siteTransferTemplate{kSiteTransferPage, &BuildSiteTransferPage};
// The format strings need consecutive ids, as FillOptions counts up from IDS_ASCII_FORMAT_FIRST.
const zl::ModuleStrings g_transferStrings{
    {IDS_ASCII_OPTION, "Choose a type parameter for ASCII transfer"},
    {IDS_NO_OPTION, "No parameter required"},
    {IDS_LOCAL_OPTION, "Choose the byte size for the local transfer"},
    {IDS_ASCII_FORMAT_FIRST, "N - Non-print"},
    {IDS_ASCII_FORMAT_FIRST + 1, "T - Telnet format effectors"},
    {IDS_ASCII_FORMAT_FIRST + 2, "C - Carriage Control (ASA)"}};

namespace {

// Has to match the number of format strings registered above: 3 gives the ids 51001 to 51003.
constexpr unsigned kAsciiFormats = 3;
// Byte sizes of a local transfer: 2 to the powers 3 to 8.
constexpr int kFirstBytePower = 3;
constexpr int kLastBytePower = 8;

}  // namespace

SiteTransferPage::SiteTransferPage(engine::SiteSettings* target, zl::HINSTANCE instance)
    : PrefPage(kSiteTransferPage, instance, target)
{
}

void SiteTransferPage::DoDataExchange(zl::ui::DataExchange* dx)
{
    PrefPage::DoDataExchange(dx);
    zl::ui::DDX_Text(dx, kLoginRetries, m_copy.loginRetries);
    zl::ui::DDV_MinMaxUInt(dx, m_copy.loginRetries, 0, kMaxUpDown);
    // The setting is signed but the field is unsigned: without the max, a stored -1 would show as
    // 4294967295 instead of 0.
    unsigned timeout = static_cast<unsigned>(std::max(m_copy.networkTimeout, 0));
    zl::ui::DDX_Text(dx, kNetworkTimeout, timeout);
    zl::ui::DDV_MinMaxUInt(dx, timeout, 1, kMaxUpDown);
    zl::ui::DDX_Check(dx, kSaveDirectoryInfo, m_copy.saveDirectoryInfo);
    zl::ui::DDX_Check(dx, kRefreshDirty, m_copy.refreshDirtyFolders);
    if (!dx->Saving()) {
        // A type beyond the three (from a file) shows as the nearest one, never as none.
        m_copy.transferType = std::clamp(m_copy.transferType, int{SitePart::transferAscii},
                                         int{SitePart::transferLocal});
    }
    // After the clamp when loading, and before FillOptions, which reads the type from the radios
    // and not from m_copy.
    zl::ui::DDX_Radio(dx, kAscii, m_copy.transferType);
    if (dx->Saving()) {
        m_copy.networkTimeout = static_cast<std::int32_t>(timeout);
        // The option is exchanged only when saving. On loading, FillOptions selects it, since the
        // list has to be filled for the checked type first.
        engine::DDX_SingleLine(dx, kTypeOption, m_copy.typeOption);
        ApplyIfSaving(dx);
        return;
    }
    FillOptions(true);
    if (auto* retries = GetDlgItem<zl::ui::UpDown>(kLoginRetriesSpin))
        retries->SetRange(0, static_cast<int>(kMaxUpDown));
    if (auto* spin = GetDlgItem<zl::ui::UpDown>(kNetworkTimeoutSpin))
        spin->SetRange(1, static_cast<int>(kMaxUpDown));
    if (auto* refresh = GetDlgItem(kRefreshDirty))
        refresh->setEnabled(m_copy.saveDirectoryInfo);
}

void SiteTransferPage::FillOptions(bool loading)
{
    auto* combo = GetDlgItem<zl::ui::ComboBox>(kTypeOption);
    auto* label = GetDlgItem<zl::ui::StaticText>(kTypeOptionLabel);
    // Without the list there is nothing to fill, while a missing label is tolerated further down.
    if (combo == nullptr)
        return;
    auto checked = [this](int id) {
        auto* radio = GetDlgItem<zl::ui::RadioButton>(id);
        return radio != nullptr && radio->GetCheck() != 0;
    };
    const zl::HINSTANCE strings = zl::ProgramModule();
    combo->ResetContent();
    // Stays at this id for a binary transfer or when no radio is checked; the list is then left
    // empty and disabled.
    unsigned labelId = IDS_NO_OPTION;
    if (checked(kAscii)) {
        labelId = IDS_ASCII_OPTION;
        for (unsigned n = 0; n < kAsciiFormats; ++n)
            combo->AddString(fw::LoadResString(strings, IDS_ASCII_FORMAT_FIRST + n));
    } else if (checked(kLocal)) {
        labelId = IDS_LOCAL_OPTION;
        // Lists 8, 16, 32, 64, 128 and 256: 1 << 3 is 8 and 1 << 8 is 256.
        for (int power = kFirstBytePower; power <= kLastBytePower; ++power)
            combo->AddString(std::to_string(1 << power));
    }
    if (label != nullptr)
        label->SetWindowText(fw::LoadResString(strings, labelId));
    const bool hasOptions = labelId != IDS_NO_OPTION;
    combo->setEnabled(hasOptions);
    if (!hasOptions)
        return;
    // Say the stored option is "8" for a local transfer. A click on ASCII doesn't find it and
    // takes the first format; a click back on Local finds "8" again. On loading, an unlisted "12"
    // is added and selected, while an empty option leaves the index at -1, so that no entry is
    // selected.
    int index = combo->FindStringExact(-1, m_copy.typeOption);
    if (index < 0 && !loading)
        index = 0;
    else if (index < 0 && !m_copy.typeOption.empty())
        index = combo->AddString(m_copy.typeOption);
    combo->SetCurSel(index);
}

void SiteTransferPage::OnCommand(unsigned code, unsigned id)
{
    PrefPage::OnCommand(code, id);
    const int control = static_cast<int>(id);
    const bool typeRadio = control == kAscii || control == kBinary || control == kLocal;
    if (code == zl::ui::BN_CLICKED && typeRadio)
        FillOptions(false);
}

void SiteTransferPage::CopyFields(const engine::SiteSettings& from, engine::SiteSettings& to)
{
    // These fields and those of CopySiteGeneralFields don't overlap, so copying one page's
    // settings leaves the other page's alone.
    to.transferType = from.transferType;
    to.typeOption = from.typeOption;
    to.saveDirectoryInfo = from.saveDirectoryInfo;
    to.refreshDirtyFolders = from.refreshDirtyFolders;
    to.loginRetries = from.loginRetries;
    to.networkTimeout = from.networkTimeout;
}

}  // namespace zl::browser
