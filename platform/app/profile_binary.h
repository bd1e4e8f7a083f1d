#pragma once

// Whole records kept as binary values in the program's profile, in the buffer-and-size form the
// callers use: with a null buffer only the value's size is reported.

#include "platform/app/app_context.h"

#include <cstdint>
#include <string_view>

namespace zl {

// False without a profile (no registry key) or when the write fails.
bool WriteProfileBinary(const AppContext& app, std::string_view section, std::string_view entry,
                        const std::uint8_t* data, std::uint32_t size);
// True only for an existing REG_BINARY value. *size gives the buffer's size and receives the
// value's. The type is checked before anything is copied, and a buffer too small for the value
// receives nothing (false, *size the size needed).
[[nodiscard]] bool GetProfileBinary(const AppContext& app, std::string_view section,
                                    std::string_view entry, std::uint8_t* buffer,
                                    std::uint32_t* size);

// The same on the process's application context.
bool WriteProfileBinaryStatic(std::string_view section, std::string_view entry,
                              const std::uint8_t* data, std::uint32_t size);
[[nodiscard]] bool GetProfileBinaryStatic(std::string_view section, std::string_view entry,
                                          std::uint8_t* buffer, std::uint32_t* size);

}  // namespace zl
