/*
 * Turns the record into the list of what will be installed and shows it on a wizard page.
 * SummaryText works without any window; the page calls it on opening and again on later visits, so
 * that changes made on earlier pages show up.
 */
#include "setup/summary_page.h"

#include "setup/reg_values.h"
#include "setup/setup_resources.h"
#include "setup/setup_strings.h"

namespace zl::setup {

std::string SummaryText(const SetupInfo& info, const SetupMedium* medium)
{
    std::string text = SetupString(kStrSummaryHead);
    std::string missing;
    for (std::size_t row = 0; row < kComponentRows && info.components[row].flags != 0; ++row) {
        const ComponentRow& component = info.components[row];
        // Flags 3 share a bit with Typical (2) but none with Custom (4). The conditional picks the
        // string that the line is appended to.
        if (TakesPart(component, info.installType))
            (OnMedium(medium, component) ? text : missing) += std::string("+-  ") + component.name +
                                                              "\r\n";
    }
    text += "+-  Files common to all programs\r\n";
    if (IsTcpIpInstalled() == 0)
        text += "+-  TCP/IP Network Protocol\r\n";
    if (!missing.empty())
        text += "\r\nThese components are not on this medium and will not be installed:\r\n" +
                missing;
    return text;
}

CSummaryPage::CSummaryPage(SetupInfo* info, const SetupMedium* medium)
    : SetupWizardPage(kDlgSummary), m_info(info), m_medium(medium)
{
}

bool CSummaryPage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    ShowSummary();
    return true;
}

bool CSummaryPage::OnSetActive()
{
    // Without a window there is no edit to fill yet; OnInitDialog does it then.
    if (GetSafeHwnd() != nullptr)
        ShowSummary();
    return SetupWizardPage::OnSetActive();
}

void CSummaryPage::ShowSummary()
{
    // The edit breaks lines at "\n".
    std::string text = SummaryText(*m_info, m_medium);
    std::string shown;
    for (char c : text) {
        if (c != '\r')
            shown += c;
    }
    SetControlText(kIdcSummary, shown);
}

}  // namespace zl::setup
