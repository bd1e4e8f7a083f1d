/*
 * Shows what will be installed as text made from the record. The text is built again each time the
 * page becomes active, so it follows changes made on earlier pages after the user goes back.
 */
#include "setup/summary_page.h"

#include "setup/reg_values.h"
#include "setup/setup_resources.h"
#include "setup/setup_strings.h"

namespace zl::setup {

std::string SummaryText(const SetupInfo& info)
{
    std::string text = SetupString(kStrSummaryHead);
    // Stops at the first row with zero flags, or after 20 rows if the table is full. The initial
    // table gives 11 component lines under Complete and 7 under Typical.
    for (std::size_t row = 0; row < kComponentRows && info.components[row].flags != 0; ++row) {
        if (TakesPart(info.components[row], info.installType))
            text += std::string("+-  ") + info.components[row].name + "\r\n";
    }
    text += "+-  Files common to all programs\r\n";
    if (IsTcpIpInstalled() == 0)
        text += "+-  TCP/IP Network Protocol\r\n";
    return text;
}

CSummaryPage::CSummaryPage(SetupInfo* info) : SetupWizardPage(kDlgSummary), m_info(info) {}

bool CSummaryPage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    ShowSummary();
    return true;
}

bool CSummaryPage::OnSetActive()
{
    // Without a window there is no edit to fill yet; OnInitDialog then does the first fill.
    if (GetSafeHwnd() != nullptr)
        ShowSummary();
    return SetupWizardPage::OnSetActive();
}

void CSummaryPage::ShowSummary()
{
    // The edit breaks lines at "\n".
    std::string text = SummaryText(*m_info);
    std::string shown;
    for (char c : text) {
        if (c != '\r')
            shown += c;
    }
    SetControlText(kIdcSummary, shown);
}

}  // namespace zl::setup
