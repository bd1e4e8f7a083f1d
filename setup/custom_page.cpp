/*
 * Lets the user choose components for a custom installation. Entries are added in the order of the
 * rows in SetupInfo, so a list index is also a row index throughout. The flags are read when the
 * page is set up and each time it becomes active, and written back when it is left.
 */
#include "setup/custom_page.h"

#include "platform/ui/controls/win_codes.h"
#include "setup/check_list_box.h"
#include "setup/reg_values.h"
#include "setup/setup_resources.h"

namespace zl::setup {

namespace {

constexpr char kChosen = kInstallCustom;

// The rows up to the first with flags 0.
std::size_t RowCount(const SetupInfo& info)
{
    std::size_t rows = 0;
    // The bound is tested first, so a full table with no closing row is not read past its end.
    while (rows < kComponentRows && info.components[rows].flags != 0)
        ++rows;
    return rows;
}

}  // namespace

CCustomPage::CCustomPage(SetupInfo* info, const SetupMedium* medium)
    : SetupWizardPage(kDlgCustom, false), m_info(info), m_medium(medium)
{
    OnNotification(zl::ui::LBN_SELCHANGE, kIdcComponents, [this] { ShowDescription(); });
}

CCheckListBox* CCustomPage::CheckList() const
{
    return GetDlgItem<CCheckListBox>(kIdcComponents);
}

bool CCustomPage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    CCheckListBox* list = CheckList();
    if (list == nullptr)
        return true;
    for (std::size_t row = 0; row < RowCount(*m_info); ++row) {
        const ComponentRow& component = m_info->components[row];
        const int index = list->AddString(
            OnMedium(m_medium, component) ? std::string(component.name)
                                          : std::string(component.name) + " (not on this medium)");
        list->SetChecked(index, (component.flags & kChosen) != 0);
    }
    // The description is filled in directly here, so the first entry has its text without waiting
    // for a selection change.
    list->SetCurSel(0);
    ShowDescription();
    list->setFocus();
    // False says that the focus has been set here, so the default focus is not applied over it.
    return false;
}

bool CCustomPage::OnSetActive()
{
    if (CCheckListBox* list = CheckList()) {
        // Other pages share the same SetupInfo, so the marks are taken from it afresh each time.
        for (int i = 0; i < list->GetCount(); ++i)
            list->SetChecked(i, (m_info->components[i].flags & kChosen) != 0);
        list->viewport()->update();
    }
    return SetupWizardPage::OnSetActive();
}

bool CCustomPage::OnKillActive()
{
    if (CCheckListBox* list = CheckList()) {
        for (int i = 0; i < list->GetCount(); ++i) {
            char& flags = m_info->components[i].flags;
            // Changes only the chosen bit and keeps the row's other flags. The cast is needed
            // because the bit operations yield an int.
            flags = static_cast<char>(list->IsChecked(i) ? flags | kChosen : flags & ~kChosen);
        }
    }
    // The TCP/IP page is wanted only where TCP/IP is not installed. It goes in directly after this
    // page: with this one at index 3, it becomes 4.
    if (IsTcpIpInstalled() != 0)
        m_tcpIp.Remove();
    else if (zl::ui::PropertySheet* sheet = GetSheet())
        m_tcpIp.Insert(*sheet, sheet->GetPageIndex(this) + 1, &m_info->tcpIp);
    return SetupWizardPage::OnKillActive();
}

void CCustomPage::ShowDescription()
{
    CCheckListBox* list = CheckList();
    const int selected = list != nullptr ? list->GetCurSel() : zl::ui::LB_ERR;
    // With nothing selected the previous description stays.
    if (selected != zl::ui::LB_ERR)
        SetControlText(kIdcDescription, m_info->components[selected].description);
}

}  // namespace zl::setup
