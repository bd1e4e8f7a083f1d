#pragma once

// Ids of the Resources module's strings, dialog templates and their controls. Strings and
// dialogs are separate id spaces.

// Strings

namespace zl::fw {

inline constexpr unsigned IDS_RES_COMPANY = 1;            // one registry key name
inline constexpr unsigned IDS_RES_PRODUCT = 2;            // one registry key name
inline constexpr unsigned IDS_RES_SWITCH_OPEN = 3;        // switch word: open a site file
inline constexpr unsigned IDS_RES_SWITCH_IGNORED = 4;     // switch word without effect
inline constexpr unsigned IDS_RES_SWITCH_REGISTER = 5;    // switch word: register and quit
inline constexpr unsigned IDS_RES_SWITCH_UNREGISTER = 6;  // switch word: unregister and quit
inline constexpr unsigned IDS_RES_NO_RECENT_MARKER = 7;   // lower case, four characters
inline constexpr unsigned IDS_RES_DESCRIPTOR_SUFFIX = 8;  // appended to the copy's full path
inline constexpr unsigned IDS_RES_WAYFILE_MESSAGE = 9;    // broadcast after Save To Wayfile
inline constexpr unsigned IDS_RES_HOME_FOLDER = 20;
inline constexpr unsigned IDS_RES_SHARED_FOLDER = 21;  // holds the incoming and sound folders
inline constexpr unsigned IDS_RES_DOWNLOAD_FOLDER = 22;
inline constexpr unsigned IDS_RES_INCOMING_FOLDER = 23;
inline constexpr unsigned IDS_RES_WAYFILE_LABEL = 24;
inline constexpr unsigned IDS_RES_TITLE_FORMAT = 25;  // inserts %1 item name, %2 folder
inline constexpr unsigned IDS_RES_UNTITLED = 26;
inline constexpr unsigned IDS_RES_SAVE_COPY_AS = 27;  // a menu text
inline constexpr unsigned IDS_RES_SOUND_FOLDER = 28;

// Dialog templates
inline constexpr unsigned IDD_RES_ABOUT = 129;
inline constexpr unsigned IDD_RES_WAYFILE_NOTE = 130;

// Controls of the About box
inline constexpr int IDC_ABOUT_TITLE = 10;
inline constexpr int IDC_ABOUT_VERSION = 11;
inline constexpr int IDC_ABOUT_BUILD = 12;
inline constexpr int IDC_ABOUT_NOTICE = 13;
inline constexpr int IDC_ABOUT_MEMORY = 104;
inline constexpr int IDC_ABOUT_FREE = 105;

// Control of the Wayfile note: a printf format of at most 79 characters with one "%s"
inline constexpr int IDC_WAYFILE_NOTE_TEXT = 1000;

}  // namespace zl::fw
