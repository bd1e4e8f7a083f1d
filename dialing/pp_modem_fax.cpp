/*
 * Edits one modem's fax parameters. OnInitDialog copies strings and flags into members and fills
 * both speed lists straight from the record; UpdatePageData collects them again. The speeds bypass
 * DoDataExchange: their state lives in the two combo boxes alone until it is written back.
 */
#include "dialing/pp_modem_fax.h"

#include "dialing/dialing_ids.h"
#include "dialing/library_string.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace zl::dialing {

namespace {

const ui::VrelClassRegistration registration{CPPModemFax::RuntimeClass()};

}  // namespace

CPPModemFax::CPPModemFax(CFaxParameters* fax)
    : CVrelPropertyPage(IDD_MODEM_FAX, LinkedLibraryModule()), m_fax(fax)
{
}

const ui::VrelRuntimeClass& CPPModemFax::RuntimeClass()
{
    static const ui::VrelRuntimeClass cls{
        "CPPModemFax", &ui::CVrelPropertyPage::RuntimeClass(),
        []() -> ui::CVrelPropertyPage* { return new CPPModemFax; }};
    return cls;
}

void CPPModemFax::DoDataExchange(ui::DataExchange* dx)
{
    CVrelPropertyPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_FAX_INIT, m_init);
    DDX_Text(dx, IDC_FAX_RESET, m_reset);
    DDX_Check(dx, IDC_FAX_ECM_SEND, m_ecmSend);
    DDX_Check(dx, IDC_FAX_ECM_RECEIVE, m_ecmReceive);
    DDX_Check(dx, IDC_FAX_2D, m_compression2D);
}

// Reads m_fax without a check, so callers must have ruled out null first, as OnInitDialog does.
void CPPModemFax::FillSpeeds(int listId, std::uint16_t selectedIndex)
{
    auto* list = GetDlgItem<ui::ComboBox>(listId);
    list->ResetContent();
    // The speeds up to and including the speed count; indexes past the known texts add nothing.
    for (int i = 0; i <= m_fax->speedCount && i < kSpeedTexts; ++i) {
        const int index = list->AddString(
            LibraryString(IDS_SPEED_FIRST + static_cast<unsigned>(i)));
        // The speed index travels as item data, so the selection and the write-back do not depend
        // on an entry's position in the list. With speedCount 3 and enough texts, the entries
        // carry 0, 1, 2 and 3.
        list->SetItemData(index, static_cast<std::uintptr_t>(i));
    }
    // Starts with no selection: a stored index that is not among the entries then stays unselected
    // instead of turning into another speed.
    list->SetCurSel(-1);
    for (int i = 0; i < list->GetCount(); ++i) {
        if (list->GetItemData(i) == selectedIndex)
            list->SetCurSel(i);
    }
}

bool CPPModemFax::OnInitDialog()
{
    CVrelPropertyPage::OnInitDialog();
    if (m_fax == nullptr)
        return true;
    m_init = m_fax->init;
    m_reset = m_fax->reset;
    m_ecmSend = m_fax->ecmSend != 0;
    m_ecmReceive = m_fax->ecmReceive != 0;
    m_compression2D = m_fax->compression2D != 0;
    FillSpeeds(IDC_FAX_MAX_SPEED, m_fax->maxSpeedIndex);
    FillSpeeds(IDC_FAX_MIN_SPEED, m_fax->minSpeedIndex);
    UpdateData(false);
    return true;
}

void CPPModemFax::UpdatePageData()
{
    UpdateData(true);
    if (m_fax == nullptr)
        return;
    m_fax->init = m_init;
    m_fax->reset = m_reset;
    m_fax->ecmSend = m_ecmSend ? 1 : 0;
    m_fax->ecmReceive = m_ecmReceive ? 1 : 0;
    m_fax->compression2D = m_compression2D ? 1 : 0;
    // Both lists are written back alike. A list without a selection leaves its stored index as it
    // was, which keeps a value that FillSpeeds could not show.
    const std::pair<int, std::uint16_t*> lists[] = {{IDC_FAX_MAX_SPEED, &m_fax->maxSpeedIndex},
                                                    {IDC_FAX_MIN_SPEED, &m_fax->minSpeedIndex}};
    for (const auto& [id, speed] : lists) {
        auto* list = GetDlgItem<ui::ComboBox>(id);
        if (const int selected = list->GetCurSel(); selected >= 0)
            *speed = static_cast<std::uint16_t>(list->GetItemData(selected));
    }
}

}  // namespace zl::dialing
