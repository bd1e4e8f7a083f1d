/*
 * Wizard page that proposes the fixed address's network as the start of the DNS server and, on
 * leaving, stores both servers in the TCP/IP settings.
 */
#include "setup/dns_addr_page.h"

#include "setup/ip_address.h"
#include "setup/setup_resources.h"

namespace zl::setup {

CDnsAddrPage::CDnsAddrPage(TcpIpSettings* settings) : TcpIpPage(kDlgDnsAddr, settings)
{
}

bool CDnsAddrPage::OnInitDialog()
{
    TcpIpPage::OnInitDialog();
    // A fixed address proposes its network for the server.
    if (m_settings->useDhcp == 0 && m_settings->ipAddress[0] != '\0') {
        // A stored server is kept; an empty one starts as "192.168.10." for the address
        // 192.168.10.7.
        if (m_settings->dnsServer[0] == '\0') {
            m_hint = AddressPrefix(m_settings->ipAddress);
            CopyField(m_settings->dnsServer, m_hint);
        }
        SetControlText(kIdcDns, m_settings->dnsServer);
    }
    return true;
}

bool CDnsAddrPage::OnKillActive()
{
    std::string dns;
    std::string alternative;
    // Both fields are read before either is stored, so a refused one changes neither setting.
    if (!ReadAddress(kIdcDns, dns, m_hint) || !ReadAddress(kIdcAltDns, alternative))
        return false;
    CopyField(m_settings->dnsServer, dns);
    CopyField(m_settings->altDnsServer, alternative);
    return TcpIpPage::OnKillActive();
}

}  // namespace zl::setup
