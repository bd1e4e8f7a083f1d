/*
 * Creates the three TCP/IP pages and removes them as a set. m_ip tells whether they are in the
 * sheet, so repeated calls to Insert or Remove do nothing.
 */
#include "setup/tcp_ip_pages.h"

namespace zl::setup {

TcpIpPages::~TcpIpPages()
{
    Remove();
}

void TcpIpPages::Insert(zl::ui::PropertySheet& sheet, int index, TcpIpSettings* settings)
{
    if (Inserted())
        return;
    m_sheet = &sheet;
    m_gateway = std::make_unique<CGatewayPage>(settings);
    m_dns = std::make_unique<CDnsAddrPage>(settings);
    m_ip = std::make_unique<CIpAddrPage>(settings);
    // Each at the same place, so that they follow in the opposite order.
    sheet.InsertPage(index, m_gateway.get());
    // With index 5, gateway first lands at 5, DNS moves it to 6, and IP moves both on: IP 5, DNS
    // 6, gateway 7.
    sheet.InsertPage(index, m_dns.get());
    sheet.InsertPage(index, m_ip.get());
}

void TcpIpPages::Remove()
{
    if (!Inserted())
        return;
    // All three leave the sheet before any of them is destroyed.
    m_sheet->RemovePage(m_ip.get());
    m_sheet->RemovePage(m_dns.get());
    m_sheet->RemovePage(m_gateway.get());
    m_ip.reset();
    m_dns.reset();
    m_gateway.reset();
    m_sheet = nullptr;
}

}  // namespace zl::setup
