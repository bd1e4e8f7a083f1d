#pragma once

// IPv4 addresses as the TCP/IP pages take them.

#include <string>
#include <string_view>

namespace zl::setup {

// Four decimal parts of 0 to 255 joined by dots, each one to three digits: "192.168.10.7".
// Nothing else passes: no blanks, signs, hex, octal forms or fewer parts.
[[nodiscard]] bool IsIpv4Address(std::string_view text);

// The start of an address that more digits and dots would complete: "192.168.10." or "10.1".
[[nodiscard]] bool IsIpv4AddressStart(std::string_view text);

// The address up to and including its last ".", or the whole address when it has none:
// "192.168.10.7" -> "192.168.10.".
[[nodiscard]] std::string AddressPrefix(std::string_view address);

}  // namespace zl::setup
