#pragma once

// Templates, control ids and strings of the New Site dialog and the site and option pages.

class QWidget;

namespace zl::browser::site_ids {

// Templates.
inline constexpr unsigned kNewSiteDlg = 156;
inline constexpr unsigned kSiteTransferPage = 161;
inline constexpr unsigned kFirewallPage = 162;
inline constexpr unsigned kSiteGeneralPage = 163;
inline constexpr unsigned kGeneralOptionsPage = 164;

// The server and login controls of the New Site dialog and the site General page.
inline constexpr int kAnonymous = 1000;
inline constexpr int kHostName = 1001;
inline constexpr int kUserName = 1002;
inline constexpr int kPassword = 1003;
inline constexpr int kInitialFolder = 1004;
inline constexpr int kDescription = 1031;
inline constexpr int kPort = 1033;
inline constexpr int kHostType = 1034;
inline constexpr int kRemember = 1035;
// New Site dialog buttons.
inline constexpr int kWizard = 1042;
inline constexpr int kAdvanced = 1047;

// Site page (transfer settings).
inline constexpr int kLoginRetries = 1032;
inline constexpr int kNetworkTimeout = 1036;
inline constexpr int kSaveDirectoryInfo = 1048;
inline constexpr int kRefreshDirty = 1052;
inline constexpr int kAscii = 1008;
inline constexpr int kBinary = 1011;
inline constexpr int kLocal = 1014;
inline constexpr int kTypeOption = 1017;
inline constexpr int kTypeOptionLabel = 1053;
inline constexpr int kLoginRetriesSpin = 1061;
inline constexpr int kNetworkTimeoutSpin = 1062;

// Firewall page.
inline constexpr int kFirewallHost = 1040;
inline constexpr int kFirewallUser = 1041;
inline constexpr int kFirewallPassword = 1042;
inline constexpr int kFirewallRemember = 1043;
inline constexpr int kFirewallPort = 1044;
inline constexpr int kUseFirewall = 1045;
inline constexpr int kFirewallSiteHost = 1007;
inline constexpr int kFirewallUserAfterLogon = 1010;
inline constexpr int kFirewallUserNoLogon = 1013;
inline constexpr int kFirewallProxyOpen = 1016;
inline constexpr int kPassiveMode = 1030;

// General options page.
inline constexpr int kKeyboardDelay = 1028;
inline constexpr int kPromptForFileName = 1043;
inline constexpr int kRestoreWindow = 1019;
inline constexpr int kMakeSound = 1029;
inline constexpr int kShowMessage = 1054;
inline constexpr int kRefreshHost = 1020;
inline constexpr int kKeyboardDelaySpin = 1063;

// Limits of the number fields.
inline constexpr unsigned kMaxPort = 65535;
inline constexpr unsigned kMaxUpDown = 32767;

// Strings.
inline constexpr unsigned IDS_NO_SITE = 105;
inline constexpr unsigned IDS_ADVANCED_OPTIONS = 1016;
inline constexpr unsigned IDS_ASCII_OPTION = 1026;
inline constexpr unsigned IDS_NO_OPTION = 1027;
inline constexpr unsigned IDS_LOCAL_OPTION = 1028;
inline constexpr unsigned IDS_HOST_TYPE_FIRST = 50001;     // to 50005
inline constexpr unsigned IDS_ASCII_FORMAT_FIRST = 51001;  // to 51003

// The templates' builders.
void BuildNewSiteDlg(QWidget* dialog);
void BuildSiteGeneralPage(QWidget* page);
void BuildSiteTransferPage(QWidget* page);
void BuildFirewallPage(QWidget* page);
void BuildGeneralOptionsPage(QWidget* page);

}  // namespace zl::browser::site_ids
