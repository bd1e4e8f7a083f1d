/*
 * Edits the firewall fields of the page's working copy, m_copy, and passes them on when the
 * exchange saves. The enabled state of the controls follows the "Use Firewall" box and the kind
 * chosen, and is worked out after loading and after each click on one of them. OnCommand also
 * records whether the user typed in the password field, which the next save needs to know.
 */
#include "browser/ui/firewall_page.h"

#include "browser/ui/scoped_flag.h"
#include "browser/ui/site_ids.h"
#include "engine/prompts/line_text_check.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"

#include <algorithm>

namespace zl::browser {

using namespace site_ids;
using engine::OptionsPart;

const zl::ModuleDialog g_firewallTemplate{kFirewallPage, &BuildFirewallPage};

namespace {

constexpr int kTypeRadios[] = {kFirewallSiteHost, kFirewallUserAfterLogon, kFirewallUserNoLogon,
                               kFirewallProxyOpen};
constexpr int kLogonFields[] = {kFirewallUser, kFirewallPassword, kFirewallRemember};

}  // namespace

FirewallPage::FirewallPage(engine::SiteSettings* target) : PrefPage(kFirewallPage, nullptr, target)
{
}

void FirewallPage::DoDataExchange(zl::ui::DataExchange* dx)
{
    PrefPage::DoDataExchange(dx);
    // The program's own filling of the password field is no typing.
    ScopedFlag exchanging(m_exchanging);

    engine::DDX_SingleLine(dx, kFirewallPassword, m_copy.firewallPassword.text);
    // The missing mark goes only when the user has edited the field. Saving an untouched page
    // leaves it as it was, so an absent password is not mistaken for one entered as empty.
    if (dx->Saving() && m_passwordEdited)
        m_copy.firewallPassword.missing = false;
    // A negative port becomes 0 before the cast; -1 would otherwise turn into a huge unsigned
    // number in the field.
    unsigned port = static_cast<unsigned>(std::max(m_copy.firewallPort, 0));
    zl::ui::DDX_Text(dx, kFirewallPort, port);
    zl::ui::DDV_MinMaxUInt(dx, port, 1, kMaxPort);
    engine::DDX_SingleLine(dx, kFirewallHost, m_copy.firewallHost);
    zl::ui::DDX_Check(dx, kFirewallRemember, m_copy.firewallRememberPassword);
    engine::DDX_SingleLine(dx, kFirewallUser, m_copy.firewallUser);
    zl::ui::DDX_Check(dx, kUseFirewall, m_copy.useFirewall);
    if (!dx->Saving()) {
        // A stored kind outside the known range moves to the nearer end, so that DDX_Radio gets an
        // index that belongs to one of the radio buttons.
        m_copy.firewallType = std::clamp(m_copy.firewallType, int{OptionsPart::firewallSiteHost},
                                         int{OptionsPart::firewallProxyOpen});
    }
    zl::ui::DDX_Radio(dx, kFirewallSiteHost, m_copy.firewallType);
    zl::ui::DDX_Check(dx, kPassiveMode, m_copy.passiveMode);
    if (!dx->Saving()) {
        // Loading begins a new round of editing, so earlier typing no longer counts.
        m_passwordEdited = false;
        // The rule reads the buttons themselves, so it has to run after they have been loaded.
        ApplyEnableRule();
        return;
    }
    // The port went through a local variable, so it must be back in m_copy before ApplyIfSaving.
    m_copy.firewallPort = static_cast<std::int32_t>(port);
    ApplyIfSaving(dx);
}

void FirewallPage::ApplyEnableRule()
{
    auto checked = [this](int id) {
        auto* button = GetDlgItem<QAbstractButton>(id);
        return button != nullptr && button->isChecked();
    };
    auto enable = [this](int id, bool on) {
        if (QWidget* control = GetDlgItem(id))
            control->setEnabled(on);
    };
    // The host, the port and the kind buttons depend on this box alone.
    const bool use = checked(kUseFirewall);
    for (int id : {kFirewallHost, kFirewallPort})
        enable(id, use);
    for (int id : kTypeRadios)
        enable(id, use);
    // Of the four kinds, these two turn the log-on fields off. With "Use Firewall" cleared the
    // fields are off whichever kind is chosen.
    const bool logsOn = !checked(kFirewallUserNoLogon) && !checked(kFirewallProxyOpen);
    for (int id : kLogonFields)
        enable(id, use && logsOn);
}

void FirewallPage::OnCommand(unsigned code, unsigned id)
{
    PrefPage::OnCommand(code, id);
    const int control = static_cast<int>(id);
    // Filling the field from DoDataExchange can also raise EN_CHANGE; m_exchanging tells that
    // apart from typing.
    if (code == zl::ui::EN_CHANGE && control == kFirewallPassword && !m_exchanging)
        m_passwordEdited = true;
    if (code != zl::ui::BN_CLICKED)
        return;
    const bool typeRadio = std::find(std::begin(kTypeRadios), std::end(kTypeRadios), control) !=
                           std::end(kTypeRadios);
    // A click on any kind button matters, as it may switch the log-on fields on or off.
    if (control == kUseFirewall || typeRadio)
        ApplyEnableRule();
}

void FirewallPage::CopyFields(const engine::SiteSettings& from, engine::SiteSettings& to)
{
    // The password is merged by its own method, while the other fields are simply assigned.
    to.firewallPassword.TakeUnlessPending(from.firewallPassword);
    to.firewallPort = from.firewallPort;
    to.firewallHost = from.firewallHost;
    to.firewallRememberPassword = from.firewallRememberPassword;
    to.firewallUser = from.firewallUser;
    to.useFirewall = from.useFirewall;
    to.firewallType = from.firewallType;
    to.passiveMode = from.passiveMode;
}

}  // namespace zl::browser
