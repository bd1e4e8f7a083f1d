#include "browser/ui/small_dialog_ids.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog_builder.h"

namespace zl::browser {

using namespace small_dialog_ids;
using zl::ui::DialogBuilder;

void small_dialog_ids::BuildSystemCommandDlg(QWidget* dialog)
{
    DialogBuilder b(dialog, "System Command");
    DialogBuilder top = b.Row();
    top.Icon(kIcon, zl::ui::SystemIcon::Question);
    top.Text(0, "Please enter the command you want to send to the host.");
    b.Combo(kCommand, zl::ui::ComboBox::Style::DropDown);
    b.OkCancel();
}

void small_dialog_ids::BuildFindDlg(QWidget* dialog)
{
    DialogBuilder b(dialog, "Find");
    // The access keys differ within the dialog: N here, then L, W and F, the last for the Find
    // Next button, which answers as IDOK.
    b.Combo(kFindText, zl::ui::ComboBox::Style::DropDown, false, "Fi&nd what:");
    DialogBuilder look = b.Group("&Look at");
    DialogBuilder kinds = look.Row();
    kinds.Check(kFindFolders, "Folders");
    kinds.Check(kFindFiles, "Files");
    b.Check(kFindWholeString, "Match &whole string only");
    b.Buttons({{zl::ui::IDOK, "&Find Next", true}, {zl::ui::IDCANCEL, "Cancel"}});
}

void small_dialog_ids::BuildFtpWizardPage(QWidget* page)
{
    DialogBuilder b(page, "FTP Wizard");
    b.Text(0, "Enter the URL of the file/site:");
    b.Edit(kUrl);
    b.Text(0, "****This Wizard is under Construction****");
    b.Stretch();
}

void small_dialog_ids::BuildDirNameDlg(QWidget* dialog)
{
    DialogBuilder b(dialog, "Directory Name");
    DialogBuilder top = b.Row();
    top.Icon(kIcon, zl::ui::SystemIcon::Question);
    // Empty but with an id, so that the prompt can be set once the dialog's purpose is known.
    top.Text(kDirPrompt, "");
    b.Combo(kDirName, zl::ui::ComboBox::Style::DropDown);
    b.OkCancel();
}

}  // namespace zl::browser
