/*
 * Wizard page that picks the program group: it offers the groups found under the user's menu roots
 * and, on leaving, stores a valid name and the shared flag in SetupInfo.
 */
#include "setup/progman_page.h"

#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/win_codes.h"
#include "setup/setlib/menu_groups.h"
#include "setup/setup_environment.h"
#include "setup/setup_resources.h"

namespace zl::setup {

CProgmanPage::CProgmanPage(SetupInfo* info) : SetupWizardPage(kDlgProgman), m_info(info)
{
}

bool CProgmanPage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    auto* shared = GetDlgItem<zl::ui::CheckBox>(kIdcSharedGroup);
    auto* groups = GetDlgItem<zl::ui::ComboBox>(kIdcGroup);
    if (shared == nullptr || groups == nullptr)
        return true;
    // Only the multi-user platform gets the box enabled here; the stored flag is shown in it
    // either way.
    if (GetPlatformId() == kPlatformMultiUser)
        shared->setEnabled(true);
    for (const std::string& group : MenuGroups(UserMenuRoots()).AllGroups()) {
        char name[100];
        CopyField(name, group);
        groups->AddString(name);
    }
    shared->SetCheck(m_info->sharedGroup != 0 ? 1 : 0);
    // A group already in the list is selected; a name not in it is put in as text, so that a new
    // group can be proposed.
    const int index = groups->FindStringExact(-1, m_info->programGroup);
    if (index != zl::ui::CB_ERR)
        groups->SetCurSel(index);
    else
        groups->SetWindowText(m_info->programGroup);
    return true;
}

bool CProgmanPage::OnKillActive()
{
    const std::string group = ControlText(kIdcGroup);
    // Checked before anything is stored, so a refused name leaves SetupInfo as it was, and the
    // focus goes back to the field to correct.
    if (!IsValidGroupName(group)) {
        Message(
            "A program group is one menu folder: its name must not be empty, \".\" or "
            "\"..\", and must not contain \"/\" or control characters.",
            "Program Group", zl::ui::MB_ICONEXCLAMATION);
        if (QWidget* combo = GetDlgItem(kIdcGroup))
            combo->setFocus();
        return false;
    }
    CopyField(m_info->programGroup, group);
    if (auto* shared = GetDlgItem<zl::ui::CheckBox>(kIdcSharedGroup))
        m_info->sharedGroup = shared->GetCheck() != 0 ? 1 : 0;
    return SetupWizardPage::OnKillActive();
}

}  // namespace zl::setup
