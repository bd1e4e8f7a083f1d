#include "browser/ui/site_general_page.h"

#include "browser/ui/site_ids.h"
#include "platform/module/module_table.h"

namespace zl::browser {

using namespace site_ids;

// Registered with the page's code, which is linked in wherever the page is used.
const zl::ModuleDialog g_siteGeneralTemplate{kSiteGeneralPage, &BuildSiteGeneralPage};

void CopySiteGeneralFields(const engine::SiteSettings& from, engine::SiteSettings& to)
{
    to.hostName = from.hostName;
    to.port = from.port;
    to.hostType = from.hostType;
    to.initialFolder = from.initialFolder;
    to.userName = from.userName;
    to.rememberPassword = from.rememberPassword;
    to.password.TakeUnlessPending(from.password);
    to.anonymous = from.anonymous;
    to.anonymousUser = from.anonymousUser;
    to.anonymousPassword = from.anonymousPassword;
    to.description = from.description;
}

SiteGeneralPage::SiteGeneralPage(engine::SiteSettings* target, zl::HINSTANCE instance)
    : PrefPage(kSiteGeneralPage, instance, target)
{
}

void SiteGeneralPage::DoDataExchange(zl::ui::DataExchange* dx)
{
    PrefPage::DoDataExchange(dx);
    Exchange(dx, m_copy);
    // Last, so that m_copy already holds what the exchange has just read.
    ApplyIfSaving(dx);
}

void SiteGeneralPage::OnCommand(unsigned code, unsigned id)
{
    // Both bases have an OnCommand, so the command is passed to each by name.
    LoginFields::OnCommand(code, id);
    PrefPage::OnCommand(code, id);
}

void SiteGeneralPage::CopyFields(const engine::SiteSettings& from, engine::SiteSettings& to)
{
    CopySiteGeneralFields(from, to);
}

}  // namespace zl::browser
