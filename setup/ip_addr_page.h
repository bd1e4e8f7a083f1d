#pragma once

// How the machine gets its IP address: DHCP, or a fixed address and subnet mask.

#include "setup/tcp_ip_page.h"

namespace zl::setup {

class CIpAddrPage : public TcpIpPage {
public:
    explicit CIpAddrPage(TcpIpSettings* settings);

    bool OnInitDialog() override;
    bool OnKillActive() override;
};

}  // namespace zl::setup
