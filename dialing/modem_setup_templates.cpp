// The modem list page, the add-device dialog and the page's texts.

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/dialogs/dialog_builder.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

using namespace zl::dialing;
using zl::ui::DialogBuilder;

// Builds the list, its buttons and the active-modem group. The list is a plain Qt widget made by
// hand, so it needs the explicit id and b.Add, which the builder's own controls do not.
void BuildModemSetup(QWidget* page)
{
    DialogBuilder b(page, "Modems");
    b.Text(0, "The following modems are set up:");
    // A report list of one column without a header, sorted by name.
    auto* list = new QTreeWidget;
    zl::ui::setControlId(list, IDC_MODEM_LIST);
    list->setColumnCount(1);
    list->setHeaderHidden(true);
    list->setRootIsDecorated(false);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // With sorting on, the tree moves new items to their sorted place, so a row number is not the
    // order of insertion and can change when another item is added or renamed.
    list->setSortingEnabled(true);
    // Enabling sorting alone would follow the header's current sort indicator, so column and
    // direction are stated.
    list->sortByColumn(0, Qt::AscendingOrder);
    list->header()->setStretchLastSection(true);
    list->setMinimumSize(300, 140);
    b.Add(list);
    DialogBuilder buttons = b.Row();
    buttons.Button(IDC_MODEM_ADD, "&Add...");
    buttons.Button(IDC_MODEM_REMOVE, "&Remove...");
    buttons.Button(IDC_MODEM_PROPERTIES, "&Properties...");
    buttons.Stretch();
    DialogBuilder active = b.Group("Active Modem", IDC_MODEM_ACTIVE_FRAME);
    DialogBuilder row = active.Row();
    // The user cannot type here; the name changes only through code.
    row.Edit(IDC_MODEM_ACTIVE_NAME)->SetReadOnly();
    row.Button(IDC_MODEM_SET_ACTIVE, "&Set as Active");
    b.Stretch();
}

// The list stays empty here; CDlgAddNewDevice::OnInitDialog adds the rows, since they depend on
// the application type.
void BuildAddDevice(QWidget* dialog)
{
    DialogBuilder b(dialog, "Add a new device");
    b.Text(0, "Select the type of connection device you wish to add.");
    b.List(IDC_ADD_DEVICE_LIST, true)->setMinimumSize(260, 80);
    b.OkCancel();
}

const zl::ModuleDialog modemSetup{IDD_MODEM_SETUP, &BuildModemSetup};
const zl::ModuleDialog addDevice{IDD_ADD_DEVICE, &BuildAddDevice};

// Texts with %s expect exactly one string argument when they are formatted, so a rewording has to
// keep the placeholder.
const zl::ModuleStrings texts{
    {IDS_PROPERTIES_FOR, "Properties for: %s"},
    {IDS_INSTALL_NEW_MODEM, "Install New Modem"},
    {IDS_IDENTIFY_MODEM, "Identify Modem:  %s"},
    {IDS_IDENTIFY_PROMPT,
     "Zephline does not know this modem, which ModemManager found, from its modem "
     "database.  Please select the closest match."},
};

}  // namespace
