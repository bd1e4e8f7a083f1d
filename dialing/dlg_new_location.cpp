/*
 * Ties the name field of the new-location dialog to m_name through DoDataExchange; the control
 * itself is made by BuildNewLocation under the same id.
 */
#include "dialing/dlg_new_location.h"

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace zl::dialing {

CDlgNewLocation::CDlgNewLocation(QWidget* parent)
    : Dialog(IDD_NEW_LOCATION, parent, LinkedLibraryModule())
{
}

void CDlgNewLocation::DoDataExchange(ui::DataExchange* dx)
{
    Dialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_NEW_LOCATION_NAME, m_name);
}

}  // namespace zl::dialing
