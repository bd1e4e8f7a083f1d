/*
 * Edits a modem's port and speaker settings. The slider and the port combo are read and written
 * directly, while the check box goes through m_untilConnected and DoDataExchange. Volume and check
 * box together make up the stored speaker mode, so UpdatePageData derives it from both.
 */
#include "dialing/pp_modem_general.h"

#include "dialing/dialing_ids.h"
#include "dialing/ports/serial_ports.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/track_bar.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace zl::dialing {

namespace {

const ui::VrelClassRegistration registration{CPPModemGeneral::RuntimeClass()};

// Top of the slider's range; position 0 means that the speaker is off.
constexpr int kLoudest = 3;

}  // namespace

CPPModemGeneral::CPPModemGeneral(CModemData* modem)
    : CVrelPropertyPage(IDD_MODEM_GENERAL, LinkedLibraryModule()), m_modem(modem)
{
}

const ui::VrelRuntimeClass& CPPModemGeneral::RuntimeClass()
{
    static const ui::VrelRuntimeClass cls{
        "CPPModemGeneral", &ui::CVrelPropertyPage::RuntimeClass(),
        []() -> ui::CVrelPropertyPage* { return new CPPModemGeneral; }};
    return cls;
}

void CPPModemGeneral::DoDataExchange(ui::DataExchange* dx)
{
    CVrelPropertyPage::DoDataExchange(dx);
    DDX_Check(dx, IDC_GENERAL_UNTIL_CONNECTED, m_untilConnected);
}

bool CPPModemGeneral::OnInitDialog()
{
    CVrelPropertyPage::OnInitDialog();
    auto* volume = GetDlgItem<ui::TrackBar>(IDC_GENERAL_VOLUME);
    auto* ports = GetDlgItem<ui::ComboBox>(IDC_GENERAL_PORT);
    volume->SetRange(0, kLoudest);
    // For a telephony modem no ports are probed or listed here. While the combo has no selection,
    // UpdatePageData leaves the record's port alone.
    if (m_modem != nullptr && m_modem->tapiModem != 0) {
        // Telephony owns its modems' ports.
        ports->setEnabled(false);
        GetDlgItem(IDC_GENERAL_PORT_FRAME)->setEnabled(false);
    } else {
        for (const std::string& port : ProbePorts())
            ports->AddString(port);
        ports->SetCurSel(0);
        GetDlgItem<ui::StaticText>(IDC_GENERAL_PORT_NOTE)->SetWindowText(PortPermissionNote());
    }
    if (m_modem != nullptr) {
        m_untilConnected = m_modem->speakerMode == CModemData::speakerUntilConnected;
        volume->SetPos(m_modem->volume);
        if (ports->SelectString(-1, m_modem->port) < 0)
            ports->SetCurSel(0);
    }
    // Has to follow SetPos, because the check box is enabled according to the slider's position.
    UpdateUI();
    UpdateData(false);
    return true;
}

void CPPModemGeneral::UpdateUI()
{
    GetDlgItem(IDC_GENERAL_UNTIL_CONNECTED)
        ->setEnabled(GetDlgItem<ui::TrackBar>(IDC_GENERAL_VOLUME)->GetPos() > 0);
}

void CPPModemGeneral::OnHScroll(unsigned code, int pos, QWidget* control)
{
    // Only the volume slider counts as an edit of this page; scrolling from another control goes
    // to the base class.
    if (control == GetDlgItem(IDC_GENERAL_VOLUME)) {
        UpdateUI();
        SetModified();
        return;
    }
    CVrelPropertyPage::OnHScroll(code, pos, control);
}

void CPPModemGeneral::UpdatePageData()
{
    UpdateData(true);
    if (m_modem == nullptr)
        return;
    const int volume = GetDlgItem<ui::TrackBar>(IDC_GENERAL_VOLUME)->GetPos();
    m_modem->volume = volume;
    // Volume 0 overrides the check box. At volume 0 the mode is speakerOff even if the box is
    // ticked; at volume 2 a ticked box gives speakerUntilConnected and an unticked one speakerOn.
    if (volume == 0)
        m_modem->speakerMode = CModemData::speakerOff;
    else
        m_modem->speakerMode = m_untilConnected ? CModemData::speakerUntilConnected
                                                : CModemData::speakerOn;
    auto* ports = GetDlgItem<ui::ComboBox>(IDC_GENERAL_PORT);
    if (const int selected = ports->GetCurSel(); selected >= 0)
        m_modem->port = ports->GetLBText(selected);
}

}  // namespace zl::dialing
