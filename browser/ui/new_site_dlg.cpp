/*
 * Collects a new site in the dialog's own record, m_settings, which LoginFields exchanges with the
 * controls. Choosing a recent host reloads that record from the profile and may start a password
 * fetch that finishes later; the advanced page works on the same record. OK saves the controls,
 * requires a host name, clones the record for the caller and then updates the recent sites, while
 * the wizard button closes the dialog without saving.
 */
#include "browser/ui/new_site_dlg.h"

#include "browser/history/history.h"
#include "browser/ui/recent_sites.h"
#include "browser/ui/site_general_page.h"
#include "browser/ui/site_ids.h"
#include "browser/ui/site_transfer_page.h"
#include "framework/propsht/prop_sheet.h"
#include "framework/resource/res_string.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/message_box.h"

namespace zl::browser {

using namespace site_ids;

const zl::ModuleDialog g_newSiteTemplate{kNewSiteDlg, &BuildNewSiteDlg};
const zl::ModuleStrings g_newSiteStrings{{IDS_NO_SITE, "No site selected!"},
                                         {IDS_ADVANCED_OPTIONS, "Advanced Options"}};

NewSiteDlg::NewSiteDlg(QWidget* parent, std::unique_ptr<engine::SiteSettings>* result)
    : Dialog(kNewSiteDlg, parent), m_ppResult(result)
{
    m_settings.LoadOptions();
    // The caller's site fields are laid over the loaded options; in the other order the options
    // could replace them.
    if (m_ppResult != nullptr && *m_ppResult != nullptr)
        CopySiteGeneralFields(**m_ppResult, m_settings);
    OnClicked(kAdvanced, [this] { OnAdvanced(); });
    OnNotification(zl::ui::CBN_SELCHANGE, kHostName, [this] { OnSelectRecent(); });
    OnClicked(kWizard, [this] { OnWizard(); });
}

bool NewSiteDlg::OnInitDialog()
{
    if (auto* hosts = GetDlgItem<zl::ui::ComboBox>(kHostName)) {
        for (int n = 1; n <= kRecentSites; ++n) {
            const std::optional<std::string> host = RecentSiteHost(n);
            // Stopping at the first gap keeps list index and entry number in step, which
            // OnSelectRecent relies on: index 0 is New1.
            if (!host)
                break;
            hosts->AddString(*host);
        }
    }
    return Dialog::OnInitDialog();
}

void NewSiteDlg::DoDataExchange(zl::ui::DataExchange* dx)
{
    Exchange(dx, m_settings);
}

void NewSiteDlg::OnOK()
{
    // A field that fails its check has been reported; the dialog stays open on it.
    if (!UpdateData(true))
        return;
    if (m_settings.hostName.empty()) {
        zl::ui::AfxMessageBox(fw::LoadResString(zl::ProgramModule(), IDS_NO_SITE), zl::ui::MB_OK);
        return;
    }
    if (m_ppResult != nullptr)
        *m_ppResult = m_settings.Clone();
    UpdateRecent();
    EndDialog(zl::ui::IDOK);
}

bool NewSiteDlg::OnCommand(unsigned code, unsigned id)
{
    LoginFields::OnCommand(code, id);
    return Dialog::OnCommand(code, id);
}

void NewSiteDlg::UpdateRecent()
{
    UpdateRecentSites(m_settings);
}

void NewSiteDlg::OnAdvanced()
{
    fw::CPropSheet sheet(IDS_ADVANCED_OPTIONS, GetSafeHwnd());
    SiteTransferPage page(&m_settings);
    sheet.AddPage(&page);
    sheet.DoModal();
}

void NewSiteDlg::OnSelectRecent()
{
    auto* hosts = GetDlgItem<zl::ui::ComboBox>(kHostName);
    const int index = hosts != nullptr ? hosts->GetCurSel() : -1;
    if (index < 0)
        return;
    // The named login kept from the previous site must not reach this one.
    ForgetSavedLogin();
    if (!m_settings.LoadFromProfile(kRecentLists, RecentSiteEntry(index + 1)))
        return;
    // Loading the controls also resets the typed-password mark, so it comes before the fetch:
    // whatever is typed from here on wins over the password that arrives.
    UpdateData(false);
    if (!m_settings.PasswordsPending())
        return;
    // The record drops this call if it goes first; the window may have gone already.
    m_settings.FetchPasswords([this] {
        // A password still missing after the fetch leaves the field as it is.
        if (GetSafeHwnd() != nullptr && !m_settings.password.missing)
            PasswordArrived(m_settings.password.text);
    });
}

void NewSiteDlg::OnWizard()
{
    EndDialog(kRunWizard);
}

}  // namespace zl::browser
