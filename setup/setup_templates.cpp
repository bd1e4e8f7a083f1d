// The setup wizard's pages, each registered in the library's module under its dialog id.

#include "platform/module/module_table.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "setup/check_list_box.h"
#include "setup/setup_resources.h"

#include <QHBoxLayout>

namespace zl::setup {

namespace {

using zl::ui::DialogBuilder;

// The picture frame at the page's left edge, and a builder for the controls beside it.
DialogBuilder PageBuilder(QWidget* page, const char* caption, bool withPicture = true)
{
    page->setWindowTitle(QString::fromUtf8(caption));
    // Given the page as parent, the layout installs itself there. Widgets added to it, made here
    // without a parent, become the page's children and are deleted with it.
    auto* row = new QHBoxLayout(page);
    if (withPicture) {
        auto* picture = new zl::ui::StaticText;
        // SetupWizardPage passes the same id to its base together with the bitmap, which ties the
        // picture to this frame.
        zl::ui::setControlId(picture, kIdcPicture);
        picture->setFrameShape(QFrame::Panel);
        picture->setFrameShadow(QFrame::Sunken);
        picture->setFixedSize(124, 264);
        row->addWidget(picture, 0, Qt::AlignTop);
    }
    auto* content = new QWidget;
    content->setMinimumWidth(340);
    // Stretch 1 against the frame's 0 gives this side the extra width when the page grows.
    row->addWidget(content, 1);
    return DialogBuilder(content);
}

// The page's title, on one line in the title font.
void Title(DialogBuilder& b, std::string_view text)
{
    // SetTitleFont looks the title up by this id; the font is set when the page opens, not here.
    b.Text(kIdcTitle, text)->setWordWrap(false);
    b.Spacing(8);
}

// A text set in a little below what it explains.
void Explanation(DialogBuilder& b, std::string_view text)
{
    DialogBuilder row = b.Row();
    row.Spacing(22);
    // Id 0 is shared by many texts of a page, so it suits only controls that no code has to look
    // up.
    row.Text(0, text);
}

void BuildWelcome(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "Welcome");
    Title(b, "ZephLine 7.0  -  Beta 1");
    b.Text(0,
           "Zephline is a suite of Internet programs: the Wayfile, a page viewer, a file "
           "mover, a newsreader, a menu browser, group chat, a talker, user lookup, remote "
           "search and remote login.");
    b.Text(0,
           "This program installs Zephline on this computer. Press Next to go on, or Cancel "
           "to leave the setup without installing anything.");
    b.Stretch();
}

void BuildUserInfo(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "Personal Information");
    Title(b, "Personal Information");
    // The nested row sets icon and text side by side; `b` goes on below them.
    DialogBuilder intro = b.Row();
    intro.Icon(0, zl::ui::SystemIcon::Information);
    intro.Text(0,
               "To make your installation of Zephline more personal please enter the "
               "following information:");
    b.Text(0, "What is your name?");
    // CUserInfoPage looks up this edit and the two below by id, to fill them on opening and to
    // read them on leaving. The name is the one it insists on.
    b.Edit(kIdcUserName);
    b.Text(0, "What Company do you work for? (If Any)");
    b.Edit(kIdcCompany);
    b.Text(0, "What is your Internet Email address? (If any)");
    b.Edit(kIdcEmail);
    b.Stretch();
}

void BuildAddress(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "Personal Information");
    // Not made with Title: the id is not kIdcTitle, so SetTitleFont does not reach this text.
    b.Text(kIdcAddressTitle, "Personal Information");
    b.Spacing(12);
    b.Text(0, "What is your Internet Email address? (If any)");
    b.Edit(kIdcEmail);
    b.Stretch();
}

void BuildSetupDir(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "Installation Directory");
    Title(b, "Installation Directory");
    // Shown as soon as the page is built; the id lets the text be replaced later.
    b.Text(kIdcStatus, "Scanning the hard disk for previous instalations of ZephLine........");
    DialogBuilder folder = b.Row();
    folder.Edit(kIdcFolder);
    folder.Button(kIdcBrowse, "&Browse...");
    // Hidden at first, since the note is true only once files have been found in the folder.
    b.Text(kIdcFoundNote,
           "This installation of ZephLine will be installed over the files found "
           "in the above directory, unless you change the installation "
           "directory.")
        ->setVisible(false);
    b.Stretch();
}

void BuildProgman(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "Program Group");
    b.Text(0, "What Program group would you like Zephline to be installed to.");
    b.Combo(kIdcGroup, zl::ui::ComboBox::Style::DropDown, true);
    b.Check(kIdcSharedGroup, "Shared Group (Windows NT only)")->setEnabled(false);
    b.Stretch();
}

void BuildSetupType(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "Install Type");
    Title(b, "Install Type");
    // The three button ids are those in the setup type page's kTypeButtons; a new install type
    // needs a button here and a row there.
    b.Radio(kIdcComplete, "Complete", true);
    Explanation(b, "Do a complete installation of Zephline");
    b.Radio(kIdcTypical, "Typical");
    Explanation(b, "Install only the most used Zephline components");
    b.Radio(kIdcCustom, "Custom");
    Explanation(b, "Specify what components of Zephline you want to install.");
    b.Stretch();
}

void BuildCustom(QWidget* page)
{
    // The false has to agree with the constructor argument of the page: with a picture asked for
    // there, the base would be given kIdcPicture, a control this page lacks.
    DialogBuilder b = PageBuilder(page, "Custom Components", false);
    b.Text(0, "Components");
    auto* list = new CCheckListBox;
    // The list is made by hand, so its id is set explicitly; without it the page could not look
    // the list up.
    zl::ui::setControlId(list, kIdcComponents);
    b.Add(list);
    DialogBuilder groups = b.Row();
    DialogBuilder description = groups.Group("Description");
    // Made empty but with an id, as are the two drive space values below, so that the text can be
    // filled in later.
    description.Text(kIdcDescription, "");
    description.Stretch();
    description.Button(kIdcDetails, "&Details");
    DialogBuilder space = groups.Group("Drive Space");
    DialogBuilder required = space.Row();
    required.Text(0, "Required :");
    required.Text(kIdcRequired, "");
    DialogBuilder available = space.Row();
    available.Text(0, "Available :");
    available.Text(kIdcAvailable, "");
    space.Button(kIdcBrowse, "&Browse");
}

void BuildSummary(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "Summary");
    zl::ui::MultiLineEdit* summary = b.MultiLineEdit(kIdcSummary);
    // ShowSummary rewrites the whole text from the record, so anything typed here would be lost.
    summary->SetReadOnly();
    summary->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void BuildIpAddr(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "IP Address");
    Title(b, "IP Address");
    b.Text(0, "How do you want to obtain your IP Address?");
    b.Check(kIdcUseDhcp, "&Use DHCP to find one automatically.");
    b.Text(0, "Specify your own IP Address");
    b.Edit(kIdcIpAddress, "&IP Address");
    b.Edit(kIdcSubnetMask, "Subnet &Mask");
    b.Stretch();
}

void BuildDnsAddr(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "Domain Name Server");
    Title(b, "Domain Name Server");
    b.Text(0, "Specify the IP Address of your Domain Name Server.");
    b.Edit(kIdcDns, "DNS &IP Address");
    b.Text(0, "You can specify an alternative to use should the main DNS not be available");
    b.Edit(kIdcAltDns, "&Alternative");
    b.Stretch();
}

void BuildGateway(QWidget* page)
{
    DialogBuilder b = PageBuilder(page, "Internet Gateway");
    Title(b, "Internet Gateway");
    b.Text(0, "Specify the IP Address of your network's Gateway");
    b.Edit(kIdcGateway, "Gateway &IP Address");
    b.Stretch();
}

// Each object ties a dialog id to a builder's address, and a new page needs its own line here. No
// builder runs at this point, which matters because Qt allows widgets only once the application
// object exists.
const zl::ModuleDialog welcome{kDlgWelcome, &BuildWelcome};
const zl::ModuleDialog userInfo{kDlgUserInfo, &BuildUserInfo};
const zl::ModuleDialog address{kDlgAddress, &BuildAddress};
const zl::ModuleDialog setupDir{kDlgSetupDir, &BuildSetupDir};
const zl::ModuleDialog progman{kDlgProgman, &BuildProgman};
const zl::ModuleDialog setupType{kDlgSetupType, &BuildSetupType};
const zl::ModuleDialog custom{kDlgCustom, &BuildCustom};
const zl::ModuleDialog summary{kDlgSummary, &BuildSummary};
const zl::ModuleDialog ipAddr{kDlgIpAddr, &BuildIpAddr};
const zl::ModuleDialog dnsAddr{kDlgDnsAddr, &BuildDnsAddr};
const zl::ModuleDialog gateway{kDlgGateway, &BuildGateway};

}  // namespace

}  // namespace zl::setup
