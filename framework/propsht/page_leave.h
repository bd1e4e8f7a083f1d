#pragma once

namespace zl::fw {

// A page's answer when the sheet asks whether it may be left, or whether the sheet may be
// cancelled. One meaning for every kind of page, where a bool read either way once had two.
enum class Leave { Allow, Stay };

}  // namespace zl::fw
