#include "browser/ui/site_ids.h"

#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog_builder.h"

#include <QLabel>

namespace zl::browser {

using namespace site_ids;
using zl::ui::DialogBuilder;

namespace {

// The server group; the New Site dialog's host name is a drop-down of the recent sites.
void serverGroup(DialogBuilder& b, bool recentSites)
{
    DialogBuilder server = b.Group("Server");
    // kHostName is a combo box in one dialog and a plain edit in the other, so code that looks the
    // control up by this id must allow for both types.
    if (recentSites)
        server.Combo(kHostName, zl::ui::ComboBox::Style::DropDown, false, "Host Name:");
    else
        server.Edit(kHostName, "Host Name:");
    DialogBuilder port = server.Row();
    port.Edit(kPort, "Port:");
    port.Add(new QLabel(QStringLiteral("(Default = 21)")));
    server.Combo(kHostType, zl::ui::ComboBox::Style::DropDownList, false, "Host Type:");
    server.Edit(kInitialFolder, "Initial Directory:");
}

void loginGroup(DialogBuilder& b)
{
    DialogBuilder login = b.Group("Login");
    login.Check(kAnonymous, "Anonymous FTP");
    login.Edit(kUserName, "User Name:");
    login.Edit(kPassword, "Password:")->SetPasswordChar('*');
    login.Check(kRemember, "Remember Password");
}

}  // namespace

void site_ids::BuildNewSiteDlg(QWidget* dialog)
{
    DialogBuilder b(dialog, "New Site");
    serverGroup(b, true);
    loginGroup(b);
    // The buttons have to exist before the wizard button is looked up below, because the result of
    // findControl is used without a null test.
    b.Buttons({{zl::ui::IDOK, "OK", true},
               {zl::ui::IDCANCEL, "Cancel"},
               {kAdvanced, "&Advanced"},
               {kWizard, "&Wizard"}});
    // The wizard is not offered yet.
    zl::ui::findControl(dialog, kWizard)->setEnabled(false);
}

void site_ids::BuildSiteGeneralPage(QWidget* page)
{
    DialogBuilder b(page, "General");
    b.Edit(kDescription, "Site Description:");
    serverGroup(b, false);
    loginGroup(b);
    b.Stretch();
}

void site_ids::BuildSiteTransferPage(QWidget* page)
{
    DialogBuilder b(page, "Site");
    b.UpDownEdit(kLoginRetries, kLoginRetriesSpin, "Login Retries:");
    DialogBuilder timeout = b.Row();
    timeout.UpDownEdit(kNetworkTimeout, kNetworkTimeoutSpin, "Network Timeout:");
    timeout.Add(new QLabel(QStringLiteral("seconds")));
    b.Check(kSaveDirectoryInfo, "Save Directory Information");
    b.Check(kRefreshDirty, "Automatically refresh dirty folders");
    DialogBuilder type = b.Group("Transfer Type");
    DialogBuilder radios = type.Row();
    // SiteTransferPage exchanges the three radios as one number through the id of the first,
    // kAscii, so their order here has to stay in step with the transferType values, ASCII first
    // and local last.
    radios.Radio(kAscii, "Ascii", true);
    radios.Radio(kBinary, "Binary");
    radios.Radio(kLocal, "Local");
    // Label and list start empty because their content depends on the checked type;
    // SiteTransferPage::FillOptions sets both.
    type.Text(kTypeOptionLabel, "");
    type.Combo(kTypeOption, zl::ui::ComboBox::Style::DropDown);
    b.Stretch();
}

void site_ids::BuildFirewallPage(QWidget* page)
{
    DialogBuilder b(page, "Firewall");
    b.Check(kUseFirewall, "Use Firewall");
    DialogBuilder host = b.Group("Firewall Host");
    host.Edit(kFirewallHost, "Name:");
    host.Edit(kFirewallPort, "Port:");
    host.Edit(kFirewallUser, "User ID:");
    // Control ids are unique within one template only: kFirewallPassword is 1042, as is the New
    // Site dialog's kWizard. Controls from two templates can't be mixed in one window without
    // checking for such pairs.
    host.Edit(kFirewallPassword, "Password:")->SetPasswordChar('*');
    host.Check(kFirewallRemember, "Remember Password");
    DialogBuilder type = b.Group("Firewall Type");
    type.Radio(kFirewallSiteHost, "SITE hostname", true);
    type.Radio(kFirewallUserAfterLogon, "USER after logon");
    type.Radio(kFirewallUserNoLogon, "USER with no logon");
    type.Radio(kFirewallProxyOpen, "PROXY open");
    b.Check(kPassiveMode, "PASV Mode");
    b.Stretch();
}

void site_ids::BuildGeneralOptionsPage(QWidget* page)
{
    DialogBuilder b(page, "General");
    DialogBuilder delay = b.Row();
    delay.UpDownEdit(kKeyboardDelay, kKeyboardDelaySpin, "Delay on Keyboard Select");
    delay.Add(new QLabel(QStringLiteral("milliseconds")));
    // kPromptForFileName has the same number, 1043, as the firewall page's kFirewallRemember; the
    // two are told apart by the page they are looked up in.
    b.Check(kPromptForFileName, "Prompt for filename");
    DialogBuilder done = b.Group("When an operation completes");
    done.Check(kRestoreWindow, "Restore Window if minimised");
    done.Check(kMakeSound, "Make sound");
    done.Check(kShowMessage, "Show Message");
    done.Check(kRefreshHost, "Refresh host where applicable");
    b.Stretch();
}

}  // namespace zl::browser
