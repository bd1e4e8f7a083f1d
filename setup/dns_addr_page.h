#pragma once

// The DNS server and an alternative one.

#include "setup/tcp_ip_page.h"

namespace zl::setup {

class CDnsAddrPage : public TcpIpPage {
public:
    explicit CDnsAddrPage(TcpIpSettings* settings);

    bool OnInitDialog() override;
    bool OnKillActive() override;
};

}  // namespace zl::setup
