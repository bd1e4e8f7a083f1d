#pragma once

// Notifications from a control to the window that owns it (WM_NOTIFY): a header naming the
// control and the code, followed by whatever the code carries. A notification record derives
// from NMHDR; the receiver casts by the code.

#include <cstdint>

class QWidget;

namespace zl::ui {

struct NMHDR {
    QWidget* hwndFrom = nullptr;
    unsigned idFrom = 0;
    int code = 0;
};

// Common notification codes.
inline constexpr int NM_CLICK = -2;
inline constexpr int NM_DBLCLK = -3;
inline constexpr int NM_RCLICK = -5;

// Sends `header` to the window that owns `header.hwndFrom`; the receiver's result, 0 when no
// window takes it.
std::intptr_t SendNotify(NMHDR& header);

}  // namespace zl::ui
