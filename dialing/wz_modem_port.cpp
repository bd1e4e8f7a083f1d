#include "dialing/wz_modem_port.h"

#include "dialing/dialing_ids.h"
#include "dialing/modemdb/modem_database.h"
#include "dialing/ports/serial_ports.h"
#include "dialing/wizard_templates.h"
#include "dialing/wz_modem_selection.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/property_sheet.h"

namespace zl::dialing {

namespace {

const ui::VrelClassRegistration registration{CWizModemPort::RuntimeClass()};

}  // namespace

CWizModemPort::CWizModemPort()
    : CVrelWizardPage(IDD_WIZ_MODEM_PORT, LinkedLibraryModule(), IDB_WIZ_PORT, IDC_WIZ_PICTURE)
{
    // The base constructor has already run by now, so it was given the picture's id before the
    // picture was registered.
    RegisterWizardPicture();
}

const ui::VrelRuntimeClass& CWizModemPort::RuntimeClass()
{
    static const ui::VrelRuntimeClass cls{
        "CWizModemPort", &ui::CVrelWizardPage::RuntimeClass(),
        []() -> ui::CVrelPropertyPage* { return new CWizModemPort; }};
    return cls;
}

void CWizModemPort::DoDataExchange(ui::DataExchange* dx)
{
    CVrelWizardPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_WIZ_MODEL_NAME, m_modelName);
}

bool CWizModemPort::OnInitDialog()
{
    CVrelWizardPage::OnInitDialog();
    auto* ports = GetDlgItem<ui::ListBox>(IDC_WIZ_PORTS);
    for (const std::string& port : ProbePorts())
        ports->AddString(port);
    ports->SetCurSel(0);
    GetDlgItem<ui::StaticText>(IDC_WIZ_PORT_NOTE)->SetWindowText(PortPermissionNote());
    return true;
}

bool CWizModemPort::OnSetActive()
{
    if (!CVrelWizardPage::OnSetActive())
        return false;
    ui::PropertySheet* sheet = GetSheet();
    // Finds the selection page by its class, so neither its position nor a pointer to it has to be
    // passed in.
    for (int i = 0; sheet != nullptr && i < sheet->GetPageCount(); ++i) {
        auto* selection = ui::VrelPageCast<CWizModemSelection>(sheet->GetPage(i));
        if (selection == nullptr)
            continue;
        CModemDatabase db;
        // When the database does not open, the name from before stays on the page.
        if (db.Open()) {
            db.GetModemString(selection->ModelId(), CModemDatabase::kName, &m_modelName);
            db.Close();
            // False copies from the members to the controls, which shows the new name through
            // DoDataExchange.
            UpdateData(false);
        }
        break;
    }
    return true;
}

void CWizModemPort::TakePort()
{
    auto* ports = GetDlgItem<ui::ListBox>(IDC_WIZ_PORTS);
    // No list and no selection both give -1, which leaves the port empty.
    const int selected = ports != nullptr ? ports->GetCurSel() : -1;
    m_port = selected >= 0 ? ports->GetText(selected) : std::string();
}

bool CWizModemPort::OnKillActive()
{
    if (!CVrelWizardPage::OnKillActive())
        return false;
    TakePort();
    return true;
}

bool CWizModemPort::OnWizardFinish()
{
    // Finish ends the wizard without leaving the page first.
    TakePort();
    return CVrelWizardPage::OnWizardFinish();
}

}  // namespace zl::dialing
