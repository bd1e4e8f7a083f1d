// The calling-card page and its two name dialogs.

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/dialogs/dialog_builder.h"

namespace {

using namespace zl::dialing;
using zl::ui::DialogBuilder;

void BuildCardPage(QWidget* page)
{
    DialogBuilder b(page, "Credit Cards");
    zl::ui::StaticText* caption = b.Text(0, "&The following cards are available:");
    DialogBuilder list = b.Row();
    zl::ui::ListBox* cards = list.List(IDC_CARD_LIST, true);
    cards->setMinimumHeight(90);
    caption->setBuddy(cards);
    DialogBuilder buttons = list.Group("");
    buttons.Button(IDC_CARD_ADD, "&Add...");
    buttons.Button(IDC_CARD_REMOVE, "&Remove...");
    buttons.Button(IDC_CARD_RENAME, "Re&name...");
    buttons.Button(IDC_CARD_ADVANCED, "Ad&vanced...");
    b.Edit(IDC_CARD_NUMBER, "&Credit Card Number:")->SetPasswordChar('*');
    b.Edit(IDC_CARD_SERVICE_ACCESS, "&Service Access Number:");
    b.Edit(IDC_CARD_LONG_DISTANCE, "&Long Distance Access:");
    b.Edit(IDC_CARD_INTERNATIONAL, "&International Access:");
    b.Stretch();
}

void BuildNameDialog(QWidget* dialog, const char* caption, const char* prompt, int editId)
{
    DialogBuilder b(dialog, caption);
    b.Text(0, prompt);
    b.Edit(editId)->setMinimumWidth(260);
    b.OkCancel();
}

void BuildNewCard(QWidget* dialog)
{
    BuildNameDialog(dialog, "Create New Credit Card",
                    "I want to create a new credit card called:", IDC_NEW_CARD_NAME);
}

void BuildRenameCard(QWidget* dialog)
{
    BuildNameDialog(dialog, "Rename Credit Card",
                    "I want to rename this card to:", IDC_RENAME_CARD_NAME);
}

const zl::ModuleDialog cardPage{IDD_CARD_SETUP, &BuildCardPage};
const zl::ModuleDialog newCard{IDD_NEW_CARD, &BuildNewCard};
const zl::ModuleDialog renameCard{IDD_RENAME_CARD, &BuildRenameCard};

}  // namespace
