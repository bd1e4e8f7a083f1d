#pragma once

// The list-view styles, item states, hit-test flags and notification codes that the lists
// speak, as the Win32 values their callers were written against.

namespace zl::fw {

// Styles. The two view-type bits, and the list's own owner-drawn report bit.
inline constexpr unsigned LVS_ICON = 0x0;
inline constexpr unsigned LVS_REPORT = 0x1;
inline constexpr unsigned LVS_SMALLICON = 0x2;
inline constexpr unsigned LVS_LIST = 0x3;
inline constexpr unsigned LVS_TYPEMASK = 0x3;
inline constexpr unsigned LVS_SINGLESEL = 0x4;
inline constexpr unsigned LVS_SHOWSELALWAYS = 0x8;
inline constexpr unsigned LVS_AUTOARRANGE = 0x100;
inline constexpr unsigned LVS_EDITLABELS = 0x200;
inline constexpr unsigned LVS_OWNERDRAWFIXED = 0x400;

// Item states. The bits 0xF0 are not the control's: a row with any of them is drawn bold.
inline constexpr unsigned LVIS_FOCUSED = 0x1;
inline constexpr unsigned LVIS_SELECTED = 0x2;
inline constexpr unsigned LVIS_CUT = 0x4;
inline constexpr unsigned LVIS_DROPHILITED = 0x8;
inline constexpr unsigned kBoldStateBits = 0xF0;

// GetNextItem.
inline constexpr unsigned LVNI_ALL = 0x0;
inline constexpr unsigned LVNI_FOCUSED = 0x1;
inline constexpr unsigned LVNI_SELECTED = 0x2;

// Hit-test flags.
inline constexpr unsigned LVHT_NOWHERE = 0x1;
inline constexpr unsigned LVHT_ONITEMICON = 0x2;
inline constexpr unsigned LVHT_ONITEMLABEL = 0x4;
inline constexpr unsigned LVHT_ONITEMSTATEICON = 0x8;
inline constexpr unsigned LVHT_ONITEM = LVHT_ONITEMICON | LVHT_ONITEMLABEL | LVHT_ONITEMSTATEICON;
inline constexpr unsigned LVHT_ABOVE = 0x8;
inline constexpr unsigned LVHT_BELOW = 0x10;

// Column formats.
inline constexpr int LVCFMT_LEFT = 0;
inline constexpr int LVCFMT_RIGHT = 1;
inline constexpr int LVCFMT_CENTER = 2;

// Notifications. At the end of a label edit the owner gets the edited text and answers
// non-zero to keep it.
inline constexpr int LVN_ENDLABELEDIT = -106;
// A click on a column header, a drag from an item, a key pressed (list_notifier.h).
inline constexpr int LVN_COLUMNCLICK = -108;
inline constexpr int LVN_BEGINDRAG = -109;
inline constexpr int LVN_KEYDOWN = -155;

}  // namespace zl::fw
