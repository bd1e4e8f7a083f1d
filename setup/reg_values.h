#pragma once

// The setup's own registry access: a key path is opened one level at a time, at most 10 levels
// and 99 characters deep.

#include "platform/module/module.h"
#include "platform/registry/registry.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace zl::setup {

// Reads a text value of at most 256 bytes into `out` and answers true; `out` is left as it was
// when a level or the value is missing, or the path is too long or too deep.
bool RegReadString(zl::reg::HKEY root, std::string_view keyPath, std::string_view valueName,
                   std::string* out);

// Creates the missing levels and sets the value on the last one; false when it could not.
bool RegWriteValue(zl::reg::HKEY root, std::string_view keyPath, std::string_view valueName,
                   std::uint32_t type, const std::uint8_t* data, std::uint32_t size);
// The same with the key path and value name taken from `module`'s string table.
void RegWriteValueById(zl::reg::HKEY root, unsigned keyPathId, unsigned valueNameId,
                       std::uint32_t type, const std::uint8_t* data, std::uint32_t size,
                       zl::HINSTANCE module);
// A REG_SZ with its terminating zero.
bool RegWriteString(zl::reg::HKEY root, std::string_view keyPath, std::string_view valueName,
                    std::string_view text);
// Removes a value; false when it could not (a missing value is no failure).
bool RegRemoveValue(zl::reg::HKEY root, std::string_view keyPath, std::string_view valueName);

// Linux always has TCP/IP: 1, unless the host program (or a test) said otherwise, so that the
// pages that ask for a TCP/IP configuration can be seen.
[[nodiscard]] int IsTcpIpInstalled();
void SetTcpIpInstalled(bool installed);

}  // namespace zl::setup
