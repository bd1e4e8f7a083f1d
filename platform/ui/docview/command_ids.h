#pragma once

// MFC's standard command ids, which menus, tool bars and handlers share.

namespace zl::ui {

inline constexpr unsigned ID_FILE_NEW = 0xE100;  // 57600
inline constexpr unsigned ID_FILE_OPEN = 0xE101;
inline constexpr unsigned ID_FILE_CLOSE = 0xE102;
inline constexpr unsigned ID_FILE_SAVE = 0xE103;
inline constexpr unsigned ID_FILE_SAVE_AS = 0xE104;
inline constexpr unsigned ID_FILE_PRINT_SETUP = 0xE106;
inline constexpr unsigned ID_FILE_PRINT = 0xE107;
inline constexpr unsigned ID_FILE_PRINT_PREVIEW = 0xE108;  // 57608
inline constexpr unsigned ID_FILE_UPDATE = 0xE109;         // 57609
inline constexpr unsigned ID_FILE_SEND_MAIL = 0xE10A;
inline constexpr unsigned ID_FILE_SAVE_COPY_AS = 0xE10F;
inline constexpr unsigned ID_FILE_MRU_FILE1 = 0xE110;  // 57616
inline constexpr int kMaxRecentFiles = 16;
inline constexpr unsigned ID_EDIT_CLEAR = 0xE120;
inline constexpr unsigned ID_EDIT_COPY = 0xE122;  // 57634
inline constexpr unsigned ID_EDIT_CUT = 0xE123;
inline constexpr unsigned ID_EDIT_FIND = 0xE124;
inline constexpr unsigned ID_EDIT_PASTE = 0xE125;
inline constexpr unsigned ID_EDIT_REPEAT = 0xE128;  // 57640, Find Next
inline constexpr unsigned ID_EDIT_SELECT_ALL = 0xE12A;
inline constexpr unsigned ID_EDIT_UNDO = 0xE12B;
inline constexpr unsigned ID_WINDOW_NEW = 0xE130;
inline constexpr unsigned ID_WINDOW_SPLIT = 0xE135;
inline constexpr unsigned ID_APP_ABOUT = 0xE140;
inline constexpr unsigned ID_APP_EXIT = 0xE141;
inline constexpr unsigned ID_HELP_INDEX = 0xE142;
inline constexpr unsigned ID_HELP_FINDER = 0xE143;
inline constexpr unsigned ID_CONTEXT_HELP = 0xE145;
inline constexpr unsigned ID_HELP = 0xE146;
inline constexpr unsigned ID_NEXT_PANE = 0xE150;
inline constexpr unsigned ID_PREV_PANE = 0xE151;
inline constexpr unsigned ID_VIEW_TOOLBAR = 0xE800;
inline constexpr unsigned ID_VIEW_STATUS_BAR = 0xE801;

}  // namespace zl::ui
