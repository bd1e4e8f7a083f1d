/*
 * Wizard page that proposes the network of the machine's address as the gateway and stores the
 * gateway when the page is left.
 */
#include "setup/gate_add_page.h"

#include "setup/ip_address.h"
#include "setup/setup_resources.h"

namespace zl::setup {

CGatewayPage::CGatewayPage(TcpIpSettings* settings) : TcpIpPage(kDlgGateway, settings)
{
}

bool CGatewayPage::OnInitDialog()
{
    TcpIpPage::OnInitDialog();
    // A stored gateway is kept; an empty one becomes "10.1.2." for the address 10.1.2.3.
    if (m_settings->ipAddress[0] != '\0' && m_settings->gateway[0] == '\0') {
        m_hint = AddressPrefix(m_settings->ipAddress);
        CopyField(m_settings->gateway, m_hint);
    }
    SetControlText(kIdcGateway, m_settings->gateway);
    return true;
}

bool CGatewayPage::OnKillActive()
{
    std::string gateway;
    if (!ReadAddress(kIdcGateway, gateway, m_hint))
        return false;
    CopyField(m_settings->gateway, gateway);
    return TcpIpPage::OnKillActive();
}

}  // namespace zl::setup
