/*
 * Opens a TCP/IP page and checks the addresses typed on it. ReadAddress lets an empty field
 * through, so a caller can get true together with an empty address and must allow for it.
 */
#include "setup/tcp_ip_page.h"

#include "platform/ui/controls/win_codes.h"
#include "setup/ip_address.h"

#include <QWidget>

namespace zl::setup {

TcpIpPage::TcpIpPage(unsigned dialogId, TcpIpSettings* settings)
    : SetupWizardPage(dialogId), m_settings(settings)
{
}

bool TcpIpPage::OnInitDialog()
{
    SetupWizardPage::OnInitDialog();
    SetTitleFont();
    return true;
}

bool TcpIpPage::ReadAddress(int id, std::string& address, std::string_view hint)
{
    address = ControlText(id);
    // With the hint "192.168.", that text left alone counts as empty, while "192.168.5" goes on to
    // the check.
    if (!hint.empty() && address == hint)
        address.clear();
    if (address.empty() || IsIpv4Address(address))
        return true;
    const std::string what = IsIpv4AddressStart(address) ? "\" is an incomplete IP address"
                                                         : "\" is not an IP address";
    Message("\"" + address + what +
                ". Type four numbers from 0 to 255 separated by dots, such as 192.168.0.1, or "
                "leave the field empty.",
            "TCP/IP", zl::ui::MB_ICONEXCLAMATION);
    // Comes after the message box, which takes the focus while it is open.
    if (QWidget* edit = GetDlgItem(id))
        edit->setFocus();
    return false;
}

}  // namespace zl::setup
