#include "engine/site_settings.h"

// How the record keeps its remembered passwords in the desktop's secret store.

namespace zl::engine {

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
    const bool noStore = zl::passwordStore().State() == zl::StoreState::absent;
    return (rememberPassword && !password.text.empty() && (noStore || m_secrets.site.unsaved)) ||
           (firewallRememberPassword && !firewallPassword.text.empty() &&
            (noStore || m_secrets.firewall.unsaved));
}

bool SiteSettings::PasswordUnsaved() const
{
    return (rememberPassword && m_secrets.site.unsaved) ||
           (firewallRememberPassword && m_secrets.firewall.unsaved);
}

namespace {

// Runs `call` now when the store's state is known, else once it is.
void whenStoreKnown(std::function<void()> call)
{
    zl::PasswordStore& store = zl::passwordStore();
    if (store.State() == zl::StoreState::unknown)
        store.WhenKnown(std::move(call));
    else
        call();
}

}  // namespace

void SiteSettings::StorePassword(zl::CArchive& ar, bool firewall)
{
    const bool remember = firewall ? firewallRememberPassword : rememberPassword;
    const std::string& password = (firewall ? firewallPassword : this->password).text;
    const zl::SecretKey key = firewall ? FirewallSecretKey() : SiteSecretKey();
    SecretState::Slot& slot = firewall ? m_secrets.firewall : m_secrets.site;
    if (!remember) {
        // Only the entry this record put there goes: another site file may keep one under the
        // same host, port and user.
        if (slot.remembered) {
            whenStoreKnown([key] {
                if (zl::passwordStore().IsAvailable())
                    zl::passwordStore().Remove(key);
            });
        }
        slot = {};
        return;
    }
    slot.remembered = true;
    // Without a store, or after the store refused it, the field is the place that keeps it.
    if (zl::passwordStore().State() == zl::StoreState::absent || slot.unsaved) {
        ar << password;
        slot.unsaved = false;
        return;
    }
    ar << std::string_view();
    // An empty password is one the store still holds (its answer not in yet) or one never
    // given: the store's entry is left as it is.
    if (password.empty())
        return;
    const std::weak_ptr<int> alive = m_secrets.alive;
    auto refused = [this, alive, firewall] {
        if (!alive.expired())
            (firewall ? m_secrets.firewall : m_secrets.site).unsaved = true;
    };
    whenStoreKnown([key, password, refused] {
        zl::PasswordStore& store = zl::passwordStore();
        if (!store.IsAvailable()) {
            refused();
            return;
        }
        store.Store(key, password, [refused](bool ok) {
            if (!ok)
                refused();
        });
    });
}

bool SiteSettings::LoadPassword(zl::CArchive& ar, bool firewall)
{
    // A password in the field (an older file, or one written without a store) is used as it
    // is and moves to the store at the next save.
    std::string& password = (firewall ? firewallPassword : this->password).text;
    ar >> password;
    return password.empty();
}

bool SiteSettings::PasswordsPending() const
{
    return m_secrets.waitingForStore || m_secrets.site.lookup || m_secrets.firewall.lookup;
}

void SiteSettings::FetchPasswords(std::function<void()> done)
{
    if (done)
        m_secrets.whenFetched.push_back(std::move(done));
    const bool siteWanted = password.missing && !m_secrets.site.lookup;
    const bool firewallWanted = firewallPassword.missing && !m_secrets.firewall.lookup;
    zl::PasswordStore& store = zl::passwordStore();
    if ((siteWanted || firewallWanted) && store.State() == zl::StoreState::unknown) {
        if (!m_secrets.waitingForStore) {
            m_secrets.waitingForStore = true;
            const std::weak_ptr<int> alive = m_secrets.alive;
            store.WhenKnown([this, alive] {
                if (alive.expired())
                    return;
                m_secrets.waitingForStore = false;
                FetchPasswords();
            });
        }
        return;
    }
    if (store.IsAvailable()) {
        if (siteWanted)
            Lookup(false);
        if (firewallWanted)
            Lookup(true);
    }
    if (!PasswordsPending())
        RunWhenFetched();
}

void SiteSettings::RunWhenFetched()
{
    std::vector<std::function<void()>> waiting;
    waiting.swap(m_secrets.whenFetched);
    for (const std::function<void()>& call : waiting)
        call();
}

void SiteSettings::Lookup(bool firewall)
{
    (firewall ? m_secrets.firewall : m_secrets.site).lookup = true;
    const zl::SecretKey key = firewall ? FirewallSecretKey() : SiteSecretKey();
    const std::weak_ptr<int> alive = m_secrets.alive;
    zl::passwordStore().Lookup(key, [this, alive, key, firewall](std::optional<std::string> found) {
        if (alive.expired())
            return;
        (firewall ? m_secrets.firewall : m_secrets.site).lookup = false;
        const bool sameKey = (firewall ? FirewallSecretKey() : SiteSecretKey()) == key;
        if (sameKey && found)
            (firewall ? firewallPassword : password).Give(std::move(*found));
        if (!PasswordsPending())
            RunWhenFetched();
    });
}

}  // namespace zl::engine
