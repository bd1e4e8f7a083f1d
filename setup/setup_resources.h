/*
 * Numbers that tie the dialog builders to the page classes: a builder gives a control its id, and
 * the page finds the control again by that id.
 */
#pragma once

// The ids of the setup library's dialogs, bitmaps and controls.

namespace zl::setup {

// Dialogs.
inline constexpr unsigned kDlgWelcome = 104;
inline constexpr unsigned kDlgUserInfo = 106;
inline constexpr unsigned kDlgSetupType = 107;
inline constexpr unsigned kDlgSetupDir = 108;
inline constexpr unsigned kDlgCustom = 109;
inline constexpr unsigned kDlgSummary = 110;
inline constexpr unsigned kDlgAddress = 114;
inline constexpr unsigned kDlgProgman = 115;
inline constexpr unsigned kDlgIpAddr = 116;
inline constexpr unsigned kDlgDnsAddr = 117;
inline constexpr unsigned kDlgGateway = 118;

// Bitmaps.
inline constexpr unsigned kBmpWizard = 103;
inline constexpr unsigned kBmpChecked = 132;
inline constexpr unsigned kBmpUnchecked = 133;

// Controls.
inline constexpr int kIdcUserName = 999;
// Set on the picture frame by PageBuilder and passed to the wizard page base by SetupWizardPage,
// so both must use the same id.
inline constexpr int kIdcPicture = 1000;
inline constexpr int kIdcCompany = 1001;
inline constexpr int kIdcEmail = 1002;
inline constexpr int kIdcCustom = 1003;
inline constexpr int kIdcComplete = 1004;
inline constexpr int kIdcTypical = 1005;
// Same number as kIdcTypical. Ids need to be unique only within one dialog, and these two are on
// the address page and the setup type page.
inline constexpr int kIdcAddressTitle = 1005;
inline constexpr int kIdcFolder = 1006;
inline constexpr int kIdcTitle = 1007;
inline constexpr int kIdcComponents = 1008;
inline constexpr int kIdcAvailable = 1009;
inline constexpr int kIdcRequired = 1010;
inline constexpr int kIdcBrowse = 1011;
inline constexpr int kIdcDetails = 1012;
inline constexpr int kIdcStatus = 1016;
// Shared with kIdcStatus: this one is on the custom page, the other on the installation folder
// page.
inline constexpr int kIdcDescription = 1016;
inline constexpr int kIdcFoundNote = 1017;
// Shared with kIdcFoundNote, which is on the installation folder page, while this is on the
// program group page.
inline constexpr int kIdcSharedGroup = 1017;
inline constexpr int kIdcGroup = 1018;
// Shared with kIdcGroup; the summary page has no group list.
inline constexpr int kIdcSummary = 1018;
inline constexpr int kIdcAltDns = 1019;
inline constexpr int kIdcUseDhcp = 1020;
inline constexpr int kIdcIpAddress = 1021;
inline constexpr int kIdcSubnetMask = 1022;
inline constexpr int kIdcDns = 1023;
inline constexpr int kIdcGateway = 1024;

// The check list's menu and its commands.
inline constexpr unsigned kCmdSelectAll = 32771;
inline constexpr unsigned kCmdDetails = 32772;

}  // namespace zl::setup
