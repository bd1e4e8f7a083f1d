/*
 * Edits one modem's data parameters through members that stand between the controls and the
 * record: OnInitDialog copies the record into them and then fills the controls, UpdatePageData
 * runs the other way, and DoDataExchange serves both directions.
 */
#include "dialing/pp_modem_data.h"

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace zl::dialing {

namespace {

const ui::VrelClassRegistration registration{CPPModemData::RuntimeClass()};

}  // namespace

CPPModemData::CPPModemData(CDataParameters* data)
    : CVrelPropertyPage(IDD_MODEM_DATA, LinkedLibraryModule()), m_data(data)
{
}

const ui::VrelRuntimeClass& CPPModemData::RuntimeClass()
{
    // Built on the first call, so the registration above can use it during start-up whatever the
    // order of other files' statics.
    static const ui::VrelRuntimeClass cls{
        "CPPModemData", &ui::CVrelPropertyPage::RuntimeClass(),
        []() -> ui::CVrelPropertyPage* { return new CPPModemData; }};
    return cls;
}

void CPPModemData::DoDataExchange(ui::DataExchange* dx)
{
    CVrelPropertyPage::DoDataExchange(dx);
    // The string controls need consecutive ids: m_init[2] belongs to IDC_DATA_INIT_FIRST + 2.
    for (std::size_t i = 0; i < kInitStrings; ++i)
        DDX_Text(dx, IDC_DATA_INIT_FIRST + static_cast<int>(i), m_init[i]);
    DDX_Check(dx, IDC_DATA_HANDSHAKING, m_hardwareHandshaking);
}

bool CPPModemData::OnInitDialog()
{
    CVrelPropertyPage::OnInitDialog();
    if (m_data != nullptr) {
        m_init = m_data->init;
        // A nonzero value shows as checked and is written back as 1, so a stored 2 becomes 1.
        m_hardwareHandshaking = m_data->hardwareHandshaking != 0;
    }
    UpdateData(false);
    return true;
}

void CPPModemData::UpdatePageData()
{
    UpdateData(true);
    if (m_data == nullptr)
        return;
    m_data->init = m_init;
    m_data->hardwareHandshaking = m_hardwareHandshaking ? 1 : 0;
}

}  // namespace zl::dialing
