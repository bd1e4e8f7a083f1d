/*
 * Wizard page that loads the DHCP choice, address and mask into its controls and, on leaving,
 * writes them back, insisting on address and mask only without DHCP.
 */
#include "setup/ip_addr_page.h"

#include "platform/ui/controls/buttons.h"
#include "setup/setup_resources.h"

namespace zl::setup {

CIpAddrPage::CIpAddrPage(TcpIpSettings* settings) : TcpIpPage(kDlgIpAddr, settings)
{
}

bool CIpAddrPage::OnInitDialog()
{
    TcpIpPage::OnInitDialog();
    if (auto* dhcp = GetDlgItem<zl::ui::CheckBox>(kIdcUseDhcp))
        dhcp->SetCheck(m_settings->useDhcp != 0 ? 1 : 0);
    SetControlText(kIdcIpAddress, m_settings->ipAddress);
    // The default mask is only shown; it reaches the settings when the page is left without DHCP.
    SetControlText(kIdcSubnetMask,
                   m_settings->subnetMask[0] != '\0' ? m_settings->subnetMask : "255.255.255.0");
    return true;
}

bool CIpAddrPage::OnKillActive()
{
    if (auto* dhcp = GetDlgItem<zl::ui::CheckBox>(kIdcUseDhcp))
        m_settings->useDhcp = dhcp->GetCheck() != 0 ? 1 : 0;
    // With DHCP the two fields are not even read, so bad text in them is not refused and the
    // stored values stay.
    if (m_settings->useDhcp != 0)
        return TcpIpPage::OnKillActive();
    std::string address;
    std::string mask;
    if (!ReadAddress(kIdcIpAddress, address) || !ReadAddress(kIdcSubnetMask, mask))
        return false;
    CopyField(m_settings->ipAddress, address);
    CopyField(m_settings->subnetMask, mask);
    if (address.empty()) {
        Message("You must specify an IP address", {}, 0);
        return false;
    }
    if (mask.empty()) {
        Message("You must specify a Subnet Mask", {}, 0);
        return false;
    }
    return TcpIpPage::OnKillActive();
}

}  // namespace zl::setup
