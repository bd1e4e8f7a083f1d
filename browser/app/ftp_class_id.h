#pragma once

#include "platform/storage/clsid.h"

namespace zl::browser {

// The program's class id: its site files' root storage and its registration carry it.
inline constexpr CLSID kFtpClassId{
    0x5A4C4654, 0x4854, 0x4D4B, {0x9A, 0x01, 0x51, 0x75, 0x69, 0x6C, 0x6F, 0x6E}};

}  // namespace zl::browser
