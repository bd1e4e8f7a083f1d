/*
 * Fills a list with device kinds when the dialog opens, each row carrying its kind as item data,
 * and turns the selected row back into m_kind as the dialog closes. SetOptions has to run before
 * DoModal, because the application type decides whether the Winsock row is added.
 */
#include "dialing/dlg_add_new_device.h"

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/win_codes.h"

#include <cassert>

namespace zl::dialing {

CDlgAddNewDevice::CDlgAddNewDevice(QWidget* parent)
    : Dialog(IDD_ADD_DEVICE, parent, LinkedLibraryModule())
{
    OnNotification(ui::LBN_DBLCLK, IDC_ADD_DEVICE_LIST, [this] { OnOK(); });
}

bool CDlgAddNewDevice::OnInitDialog()
{
    Dialog::OnInitDialog();
    assert(m_applicationType == kFaxApplication || m_applicationType == kDataApplication);
    auto* list = GetDlgItem<ui::ListBox>(IDC_ADD_DEVICE_LIST);
    list->SetItemData(list->AddString("Tapi modem"), kTapiModemDevice);
    list->SetItemData(list->AddString("Standard com port modem"), kComPortModemDevice);
    if (m_applicationType == kDataApplication)
        list->SetItemData(list->AddString("Winsock"), kWinsockDevice);
    list->SetCurSel(0);
    return true;
}

// Cancel stores the selection too, so a nonzero m_kind alone does not mean the user pressed OK.
// Without a selected row the kind is 0.
void CDlgAddNewDevice::TakeKind()
{
    auto* list = GetDlgItem<ui::ListBox>(IDC_ADD_DEVICE_LIST);
    const int selected = list != nullptr ? list->GetCurSel() : -1;
    m_kind = selected >= 0 ? static_cast<std::uint16_t>(list->GetItemData(selected)) : 0;
}

void CDlgAddNewDevice::OnOK()
{
    TakeKind();
    Dialog::OnOK();
}

void CDlgAddNewDevice::OnCancel()
{
    TakeKind();
    Dialog::OnCancel();
}

}  // namespace zl::dialing
