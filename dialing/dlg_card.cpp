/*
 * Ties the single edit field of each dialog to its m_name through DoDataExchange; the two classes
 * differ only in their dialog and control ids, so a change to one usually belongs in both.
 */
#include "dialing/dlg_card.h"

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace zl::dialing {

CDlgNewCard::CDlgNewCard(QWidget* parent) : Dialog(IDD_NEW_CARD, parent, LinkedLibraryModule())
{
}

void CDlgNewCard::DoDataExchange(ui::DataExchange* dx)
{
    Dialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_NEW_CARD_NAME, m_name);
}

CDlgRenameCard::CDlgRenameCard(QWidget* parent)
    : Dialog(IDD_RENAME_CARD, parent, LinkedLibraryModule())
{
}

void CDlgRenameCard::DoDataExchange(ui::DataExchange* dx)
{
    Dialog::DoDataExchange(dx);
    DDX_Text(dx, IDC_RENAME_CARD_NAME, m_name);
}

}  // namespace zl::dialing
