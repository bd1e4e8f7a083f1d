/*
 * Declares the page whose suggested gateway depends on the IP address already in the settings.
 */
#pragma once

// The network's gateway.

#include "setup/tcp_ip_page.h"

namespace zl::setup {

class CGatewayPage : public TcpIpPage {
public:
    explicit CGatewayPage(TcpIpSettings* settings);

    bool OnInitDialog() override;
    bool OnKillActive() override;
};

}  // namespace zl::setup
