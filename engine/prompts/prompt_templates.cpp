/*
 * Lays out the two prompts' controls under the ids that the dialog classes look them up by. The
 * prompt texts start empty, because each dialog's DoDataExchange fills them in when it loads.
 */
#include "engine/prompts/prompt_ids.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog_builder.h"

namespace zl::engine {

using namespace prompt_ids;

void prompt_ids::BuildPasswordDlg(QWidget* dialog)
{
    zl::ui::DialogBuilder b(dialog, "Quillon FTP");
    zl::ui::DialogBuilder top = b.Row();
    top.Icon(kIcon, zl::ui::SystemIcon::Question);
    top.Text(kPasswordPrompt, "");
    b.Edit(kPassword, "Password:")->SetPasswordChar('*');
    b.Check(kRemember, "Remember Password");
    b.OkCancel();
}

void prompt_ids::BuildLoginDlg(QWidget* dialog)
{
    zl::ui::DialogBuilder b(dialog, "Quillon FTP");
    zl::ui::DialogBuilder top = b.Row();
    top.Icon(kIcon, zl::ui::SystemIcon::Question);
    top.Text(kLoginPrompt, "");
    b.Edit(kUserName, "User Name:");
    // Not masked here: LoginDlg sets the password character when it loads, since an anonymous
    // password is shown.
    b.Edit(kPassword, "Password:");
    b.Check(kAnonymous, "Anonymous FTP");
    b.Check(kRemember, "Remember Password");
    b.OkCancel();
}

}  // namespace zl::engine
