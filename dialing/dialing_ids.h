#pragma once

// The library's dialog, control and string ids.

#include <cstdint>

namespace zl::dialing {

// Dialogs.
inline constexpr unsigned IDD_NEW_LOCATION = 25097;
inline constexpr unsigned IDD_DIAL_SEQUENCE = 25098;
inline constexpr unsigned IDD_CARD_SETUP = 25099;
inline constexpr unsigned IDD_LOCATION_SETUP = 25100;
inline constexpr unsigned IDD_NEW_CARD = 25101;
inline constexpr unsigned IDD_RENAME_CARD = 25102;

// The location page.
inline constexpr int IDC_LOCATION_MODEM = 25105;
inline constexpr int IDC_LOCATION_PREFIX = 25109;
inline constexpr int IDC_LOCATION_SUFFIX = 25110;
inline constexpr int IDC_NEW_LOCATION_NAME = 25111;
inline constexpr int IDC_LOCATION_CARD = 25112;
inline constexpr int IDC_LOCATION_LONG_DISTANCE = 25115;
inline constexpr int IDC_LOCATION_INTERNATIONAL = 25118;
inline constexpr int IDC_LOCATION_COUNTRY = 25121;
inline constexpr int IDC_LOCATION_LIST = 25125;
inline constexpr int IDC_LOCATION_AREA = 25126;
inline constexpr int IDC_LOCATION_LOCAL = 25127;
inline constexpr int IDC_LOCATION_USE_PREFIX = 25128;
inline constexpr int IDC_LOCATION_USE_SUFFIX = 25129;
inline constexpr int IDC_LOCATION_USE_CARD = 25130;
inline constexpr int IDC_LOCATION_REMOVE = 25131;
inline constexpr int IDC_LOCATION_PULSE = 25132;
inline constexpr int IDC_LOCATION_NEW = 25163;
inline constexpr int IDC_LOCATION_MODEM_FRAME = 25218;

// The card page and its dialogs.
inline constexpr int IDC_CARD_ADD = 25113;
inline constexpr int IDC_CARD_REMOVE = 25114;
inline constexpr int IDC_CARD_ADVANCED = 25116;
inline constexpr int IDC_CARD_NUMBER = 25117;
inline constexpr int IDC_CARD_SERVICE_ACCESS = 25119;
inline constexpr int IDC_CARD_LONG_DISTANCE = 25120;
inline constexpr int IDC_CARD_INTERNATIONAL = 25122;
inline constexpr int IDC_NEW_CARD_NAME = 25123;
inline constexpr int IDC_RENAME_CARD_NAME = 25124;
inline constexpr int IDC_CARD_RENAME = 25161;
inline constexpr int IDC_CARD_LIST = 25162;

// The dial-sequence dialog: per row, its token list, seconds edit, up-down control and label.
struct DialSequenceRow {
    int list;
    int seconds;
    int upDown;
    int label;
};
inline constexpr DialSequenceRow kDialSequenceRows[] = {
    {25138, 25133, 25148, 25143}, {25139, 25134, 25149, 25144}, {25140, 25135, 25150, 25145},
    {25141, 25136, 25151, 25146}, {25142, 25137, 25152, 25147}, {25155, 25157, 25153, 25159},
    {25156, 25158, 25154, 25160},
};

// The dial-sequence tokens' texts.
inline constexpr unsigned IDS_STEP_UNUSED = 25088;
inline constexpr unsigned IDS_STEP_SERVICE_ACCESS = 25089;
inline constexpr unsigned IDS_STEP_RECIPIENT = 25090;
inline constexpr unsigned IDS_STEP_CARD_NUMBER = 25091;
inline constexpr unsigned IDS_STEP_SECOND_DIAL_TONE = 25093;
inline constexpr unsigned IDS_STEP_WAIT = 25094;
inline constexpr unsigned IDS_STEP_BONG = 25095;
inline constexpr unsigned IDS_STEP_PULSE = 25096;
inline constexpr unsigned IDS_STEP_TONE = 25097;
inline constexpr unsigned IDS_STEP_HOOKFLASH = 25099;

// The per-modem pages.
inline constexpr unsigned IDD_MODEM_GENERAL = 25089;
inline constexpr unsigned IDD_MODEM_FAX = 25090;
inline constexpr unsigned IDD_MODEM_DATA = 25091;
inline constexpr unsigned IDD_MODEM_PAGER = 25092;
inline constexpr unsigned IDD_MODEM_CELLULAR = 25093;
inline constexpr unsigned IDD_MODEM_VOICE = 25094;
inline constexpr int IDC_GENERAL_VOLUME = 25088;
inline constexpr int IDC_GENERAL_UNTIL_CONNECTED = 25107;
inline constexpr int IDC_GENERAL_PORT = 25108;
inline constexpr int IDC_GENERAL_PORT_FRAME = 25215;
inline constexpr int IDC_GENERAL_PORT_NOTE = 25216;
inline constexpr int IDC_FAX_INIT = 25099;
inline constexpr int IDC_FAX_RESET = 25100;
inline constexpr int IDC_FAX_ECM_SEND = 25101;
inline constexpr int IDC_FAX_ECM_RECEIVE = 25102;
inline constexpr int IDC_FAX_2D = 25103;
inline constexpr int IDC_FAX_MAX_SPEED = 25104;
inline constexpr int IDC_FAX_MIN_SPEED = 25106;
inline constexpr int IDC_DATA_INIT_FIRST = 25214;  // four edits, 25214 to 25217
inline constexpr int IDC_DATA_HANDSHAKING = 25222;
inline constexpr int IDC_DATA_RESTORE = 25223;

// The fax speeds' texts, by speed index from 0.
inline constexpr unsigned IDS_SPEED_FIRST = 25102;
inline constexpr int kSpeedTexts = 6;

// The add-modem wizard pages.
inline constexpr unsigned IDD_WIZ_MODEM_SELECTION = 25095;
inline constexpr unsigned IDD_WIZ_MODEM_PORT = 25096;
inline constexpr int IDC_WIZ_VENDORS = 25095;
inline constexpr int IDC_WIZ_MODELS = 25096;
inline constexpr int IDC_WIZ_PROMPT = 25216;
inline constexpr int IDC_WIZ_MODEL_NAME = 25097;
inline constexpr int IDC_WIZ_PORTS = 25098;
inline constexpr int IDC_WIZ_PICTURE = 25165;
inline constexpr int IDC_WIZ_PORT_NOTE = 25167;
inline constexpr unsigned IDB_WIZ_PORT = 25166;

// The modem list page and the add-device dialog.
inline constexpr unsigned IDD_MODEM_SETUP = 25088;
inline constexpr unsigned IDD_ADD_DEVICE = 25218;
inline constexpr int IDC_MODEM_ADD = 25090;
inline constexpr int IDC_MODEM_REMOVE = 25091;
inline constexpr int IDC_MODEM_PROPERTIES = 25092;
inline constexpr int IDC_MODEM_LIST = 25094;
inline constexpr int IDC_MODEM_ACTIVE_NAME = 25214;
inline constexpr int IDC_MODEM_SET_ACTIVE = 25220;
inline constexpr int IDC_MODEM_ACTIVE_FRAME = 25221;
inline constexpr int IDC_ADD_DEVICE_LIST = 25219;
inline constexpr unsigned IDS_INSTALL_NEW_MODEM = 25101;
inline constexpr unsigned IDS_PROPERTIES_FOR = 25100;
inline constexpr unsigned IDS_IDENTIFY_MODEM = 25108;
inline constexpr unsigned IDS_IDENTIFY_PROMPT = 25109;

// The kinds of device to add.
inline constexpr std::uint16_t kTapiModemDevice = 1;
inline constexpr std::uint16_t kComPortModemDevice = 2;
inline constexpr std::uint16_t kWinsockDevice = 3;

// The option words.
inline constexpr unsigned short kFaxApplication = 1;
inline constexpr unsigned short kDataApplication = 2;
inline constexpr unsigned long kUseTelephonyDialing = 0x1;

}  // namespace zl::dialing
