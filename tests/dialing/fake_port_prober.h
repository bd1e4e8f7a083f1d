/*
 * Answers port queries from two lists that a test can alter at any time, and stands in for the
 * previous prober until it is destroyed.
 */
#pragma once

// Serial ports as a test wants them, current while it lives.

#include "dialing/ports/serial_ports.h"

namespace zl::test {

class FakePortProber : public dialing::PortProber {
public:
    // Inside the parentheses of the initialiser, ports means the parameter, which is moved into
    // the member.
    explicit FakePortProber(std::vector<std::string> ports)
        : ports(std::move(ports)), m_previous(dialing::SetPortProber(this))
    {
    }
    ~FakePortProber() override { dialing::SetPortProber(m_previous); }
    FakePortProber(const FakePortProber&) = delete;
    FakePortProber& operator=(const FakePortProber&) = delete;

    std::vector<std::string> OpenablePorts() override { return ports; }
    std::vector<std::string> PortsNeedingPermission() override { return needingPermission; }

    std::vector<std::string> ports;
    std::vector<std::string> needingPermission;

private:
    dialing::PortProber* m_previous;
};

}  // namespace zl::test
