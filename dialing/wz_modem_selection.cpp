#include "dialing/wz_modem_selection.h"

#include "dialing/dialing_ids.h"
#include "dialing/modemdb/modem_database.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/message_box.h"

namespace zl::dialing {

namespace {

const ui::VrelClassRegistration registration{CWizModemSelection::RuntimeClass()};

}  // namespace

CWizModemSelection::CWizModemSelection(const char* prompt)
    : CVrelWizardPage(IDD_WIZ_MODEM_SELECTION, LinkedLibraryModule(), 0, 0),
      m_prompt(prompt != nullptr ? prompt : ""),
      m_hasPrompt(prompt != nullptr)
{
    OnNotification(ui::LBN_SELCHANGE, IDC_WIZ_VENDORS, [this] { UpdateModemListbox(); });
    OnNotification(ui::LBN_SELCHANGE, IDC_WIZ_MODELS, [this] { OnSelchangeModem(); });
}

const ui::VrelRuntimeClass& CWizModemSelection::RuntimeClass()
{
    static const ui::VrelRuntimeClass cls{
        "CWizModemSelection", &ui::CVrelWizardPage::RuntimeClass(),
        []() -> ui::CVrelPropertyPage* { return new CWizModemSelection; }};
    return cls;
}

bool CWizModemSelection::OnInitDialog()
{
    CVrelWizardPage::OnInitDialog();
    if (m_hasPrompt)
        GetDlgItem<ui::StaticText>(IDC_WIZ_PROMPT)->SetWindowText(m_prompt);
    CModemDatabase db;
    if (!db.Open()) {
        ui::MessageBox(GetSafeHwnd(),
                       "The modem database (modems.dat, beside the dialing library) cannot be "
                       "read, so no modem can be chosen. Installing the program again puts it "
                       "back.",
                       "Modem Setup", ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    if (!db.EnumVendorsInit(0)) {
        db.Close();
        return false;
    }
    auto* vendors = GetDlgItem<ui::ListBox>(IDC_WIZ_VENDORS);
    std::string name;
    std::uint16_t vendorId = 0;
    while (db.EnumVendors(&name, &vendorId)) {
        const int index = vendors->AddString(name);
        vendors->SetItemData(index, vendorId);
    }
    db.EnumVendorsEnd();
    db.Close();
    vendors->SetCurSel(0);
    UpdateModemListbox();
    return true;
}

bool CWizModemSelection::OnSetActive()
{
    if (!CVrelWizardPage::OnSetActive())
        return false;
    ui::PropertySheet* sheet = GetSheet();
    if (m_modelId == 0 && sheet != nullptr) {
        const int index = sheet->GetPageIndex(this);
        const bool last = index == sheet->GetPageCount() - 1;
        sheet->SetWizardButtons((index > 0 ? ui::PSWIZB_BACK : 0u) |
                                (last ? ui::PSWIZB_DISABLEDFINISH : 0u));
    }
    return true;
}

void CWizModemSelection::UpdateModemListbox()
{
    auto* vendors = GetDlgItem<ui::ListBox>(IDC_WIZ_VENDORS);
    auto* models = GetDlgItem<ui::ListBox>(IDC_WIZ_MODELS);
    models->ResetContent();
    const int vendor = vendors->GetCurSel();
    // A negative index means no selection, as with an empty manufacturer list; the model list then
    // stays empty.
    if (vendor < 0)
        return;
    CModemDatabase db;
    if (!db.Open())
        return;
    if (db.EnumModemsInit(static_cast<std::uint16_t>(vendors->GetItemData(vendor)))) {
        std::string name;
        std::uint16_t modelId = 0;
        while (db.EnumModems(&name, &modelId)) {
            const int index = models->AddString(name);
            models->SetItemData(index, modelId);
        }
        db.EnumModemsEnd();
    }
    db.Close();
    if (models->GetCount() > 0) {
        // Selecting the first row and storing its id together keeps m_modelId in step with the
        // list before the user clicks.
        models->SetCurSel(0);
        m_modelId = static_cast<std::uint16_t>(models->GetItemData(0));
    }
}

void CWizModemSelection::OnSelchangeModem()
{
    auto* models = GetDlgItem<ui::ListBox>(IDC_WIZ_MODELS);
    if (const int selected = models->GetCurSel(); selected >= 0)
        m_modelId = static_cast<std::uint16_t>(models->GetItemData(selected));
}

}  // namespace zl::dialing
