#include "engine/site_settings.h"

namespace zl::engine {

// How the record keeps its remembered passwords in the desktop's secret store.

namespace {

constexpr const char* kProtocol = "ftp";

}  // namespace

zl::SecretKey SiteSettings::SiteSecretKey() const
{
    return {kProtocol, hostName, static_cast<unsigned>(port), userName, zl::SecretKind::site};
}

zl::SecretKey SiteSettings::FirewallSecretKey() const
{
    return {kProtocol, firewallHost, static_cast<unsigned>(firewallPort), firewallUser,
            zl::SecretKind::firewall};
}

bool SiteSettings::ArchiveHoldsPassword() const
{
    if (zl::passwordStore().IsAvailable())
        return false;
    return (rememberPassword && !password.empty()) ||
           (firewallRememberPassword && !firewallPassword.empty());
}

void SiteSettings::StorePassword(zl::CArchive& ar, bool remember, const std::string& password,
                                 const zl::SecretKey& key)
{
    zl::PasswordStore& store = zl::passwordStore();
    if (!store.IsAvailable()) {
        if (remember)
            ar << password;
        return;
    }
    if (!remember) {
        store.Remove(key);
        return;
    }
    // An empty password is one the store still holds (its answer not in yet) or one never
    // given: the store's entry is left as it is.
    if (!password.empty())
        store.Store(key, password);
    ar << std::string_view();
}

bool SiteSettings::LoadPassword(zl::CArchive& ar, std::string& password)
{
    // A password in the field (an older file, or one written without a store) is used as it
    // is and moves to the store at the next save.
    ar >> password;
    return password.empty() && zl::passwordStore().IsAvailable();
}

void SiteSettings::FetchPasswords(std::function<void()> done)
{
    if (done)
        m_whenFetched.push_back(std::move(done));
    if (passwordMissing && !m_siteLookup)
        Lookup(SiteSecretKey(), false);
    if (firewallPasswordMissing && !m_firewallLookup)
        Lookup(FirewallSecretKey(), true);
    if (!PasswordsPending())
        RunWhenFetched();
}

void SiteSettings::RunWhenFetched()
{
    std::vector<std::function<void()>> waiting;
    waiting.swap(m_whenFetched);
    for (const std::function<void()>& call : waiting)
        call();
}

void SiteSettings::Lookup(const zl::SecretKey& key, bool firewall)
{
    (firewall ? m_firewallLookup : m_siteLookup) = true;
    std::weak_ptr<int> alive = m_alive;
    zl::passwordStore().Lookup(key, [this, alive, key, firewall](std::optional<std::string> found) {
        if (alive.expired())
            return;
        (firewall ? m_firewallLookup : m_siteLookup) = false;
        const bool sameKey = (firewall ? FirewallSecretKey() : SiteSecretKey()) == key;
        if (sameKey && found) {
            (firewall ? firewallPassword : password) = *found;
            (firewall ? firewallPasswordMissing : passwordMissing) = false;
        }
        if (!PasswordsPending())
            RunWhenFetched();
    });
}

}  // namespace zl::engine
