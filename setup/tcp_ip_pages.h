#pragma once

// The three TCP/IP pages that a page inserts into the wizard after itself, in the order IP,
// DNS, gateway, and takes out again; they go with their owner.

#include "platform/ui/dialogs/property_sheet.h"
#include "setup/dns_addr_page.h"
#include "setup/gate_add_page.h"
#include "setup/ip_addr_page.h"

#include <memory>

namespace zl::setup {

class TcpIpPages {
public:
    TcpIpPages() = default;
    ~TcpIpPages();
    TcpIpPages(const TcpIpPages&) = delete;
    TcpIpPages& operator=(const TcpIpPages&) = delete;

    [[nodiscard]] bool Inserted() const { return m_ip != nullptr; }
    void Insert(zl::ui::PropertySheet& sheet, int index, TcpIpSettings* settings);
    void Remove();

private:
    zl::ui::PropertySheet* m_sheet = nullptr;
    std::unique_ptr<CGatewayPage> m_gateway;
    std::unique_ptr<CDnsAddrPage> m_dns;
    std::unique_ptr<CIpAddrPage> m_ip;
};

}  // namespace zl::setup
