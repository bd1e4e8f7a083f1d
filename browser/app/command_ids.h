#pragma once

// The site window's own command ids, which its menus, tool bar and handlers share (MFC's
// standard ones are in platform/ui/command_ids.h).

namespace zl::browser {

inline constexpr unsigned ID_STOP = 106;
inline constexpr unsigned ID_UP_ONE_LEVEL = 32771;
inline constexpr unsigned ID_VIEW_SESSION_LOG = 32772;
inline constexpr unsigned ID_SYSTEM_COMMAND = 32773;
inline constexpr unsigned ID_VIEW_REFRESH = 32775;
inline constexpr unsigned ID_FILES_PROPERTIES = 32774;
inline constexpr unsigned ID_SAVE_TO_WAYFILE = 32782;
inline constexpr unsigned ID_OFFICE_COMPATIBLE = 32783;
inline constexpr unsigned ID_FILES_RETRIEVE = 32784;
inline constexpr unsigned ID_CHANGE_FOLDER = 32787;
inline constexpr unsigned ID_FILES_NEW_FOLDER = 32788;
inline constexpr unsigned ID_FILES_SEND = 32792;
inline constexpr unsigned ID_PRINT_SETUP_ITEM = 40010;
inline constexpr unsigned ID_PRINT_PREVIEW_ITEM = 40011;
inline constexpr unsigned ID_PASTE_SPECIAL = 40025;
inline constexpr unsigned ID_VIEW_LARGE_ICONS = 40032;
inline constexpr unsigned ID_VIEW_SMALL_ICONS = 40033;
inline constexpr unsigned ID_VIEW_LIST = 40034;
inline constexpr unsigned ID_VIEW_DETAILS = 40035;
inline constexpr unsigned ID_VIEW_LINE_UP = 40037;
inline constexpr unsigned ID_VIEW_BY_NAME = 40038;
inline constexpr unsigned ID_VIEW_BY_TYPE = 40039;
inline constexpr unsigned ID_VIEW_BY_SIZE = 40040;
inline constexpr unsigned ID_VIEW_BY_DATE = 40041;
inline constexpr unsigned ID_VIEW_AUTO_ARRANGE = 40042;
inline constexpr unsigned ID_INVERT_SELECTION = 40047;
inline constexpr unsigned ID_OPTIONS = 40069;
inline constexpr unsigned ID_SITE_PROPERTIES = 40078;

// The panes' context menus: "Folders" (shown by nothing), "Files" and "LView".
inline constexpr unsigned kPaneMenu = 143;
inline constexpr int kFilesMenu = 1;
inline constexpr int kListViewMenu = 2;

}  // namespace zl::browser
