#pragma once

// SiteSettings: everything the engine needs to reach and use one FTP site (the site part), and
// the program-wide options (the options part). A plain value record: documents, pages and
// dialogs hold copies; the log-on works on a clone. Copies take both parts whole.
//
// The site part goes into site files and recent-site values, the options part into the profile
// value "Settings"/"Options", both as MFC archives. Remembered site and firewall passwords live
// in the desktop's secret store when there is one: the archive's field is then written empty,
// and loading a record asks the store for them. Where there is none, the field holds the
// password and the file that keeps it must be owner-only (ArchiveHoldsPassword). While it is
// not known yet whether there is a store, nothing is decided on a guess: a loaded record waits
// to look its passwords up, and a save writes the field empty and puts the password where it
// belongs once the answer is in (PasswordUnsaved tells when that needs another save).

#include "engine/host_type.h"
#include "engine/remembered_password.h"
#include "platform/archive/archive.h"
#include "platform/secret/password_store.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zl::engine {

// The fields stored with each site, with their defaults (the e-mail address comes from the
// registry, see SiteSettings::SetDefaults).
struct SitePart {
    enum TransferType { transferAscii = 0, transferBinary = 1, transferLocal = 2 };

    std::string hostName;
    std::int32_t port = 21;
    HostType hostType = HostType::Auto;
    std::string initialFolder;
    std::string userName;
    bool rememberPassword = false;
    RememberedPassword password;
    bool anonymous = true;
    std::string anonymousUser = "anonymous";
    std::string anonymousPassword;
    std::string description;
    std::int32_t transferType = transferBinary;
    std::string typeOption;
    bool saveDirectoryInfo = true;
    bool refreshDirtyFolders = true;
    std::uint32_t loginRetries = 0;
    std::int32_t networkTimeout = 30;  // seconds the engine waits at any one step

    bool operator==(const SitePart&) const = default;
};

// The program-wide options (the download folder and two colours come from the registry and the
// palette, see SiteSettings::SetDefaults).
struct OptionsPart {
    enum FirewallType {
        firewallSiteHost = 0,
        firewallUserAfterLogon = 1,
        firewallUserNoLogon = 2,
        firewallProxyOpen = 3
    };
    enum CompletionFlag : std::uint32_t {
        restoreWindow = 1,
        makeSound = 2,
        showMessage = 4,
        refreshHost = 8
    };

    bool useFirewall = false;
    bool passiveMode = false;
    std::string firewallHost;
    std::string firewallUser;
    bool firewallRememberPassword = false;
    RememberedPassword firewallPassword;
    std::int32_t firewallPort = 21;
    std::int32_t firewallType = firewallSiteHost;
    std::uint32_t completionFlags = restoreWindow | refreshHost;
    std::string downloadFolder;
    bool promptForFileName = true;
    std::int32_t keyboardSelectDelay = 500;
    bool reservedFlag = true;
    std::array<std::uint32_t, 16> reservedNumbers{};
    std::array<std::uint32_t, 6> reservedColours{};
};

class SiteSettings : public SitePart, public OptionsPart {
public:
    explicit SiteSettings(bool setDefaults = true);

    void SetDefaults();
    [[nodiscard]] static std::string GetDefaultEmail();
    [[nodiscard]] static std::string GetDefaultDownloadPath();

    [[nodiscard]] std::unique_ptr<SiteSettings> Clone() const;

    // Throw zl::ArchiveError when a loading archive ends early.
    void Serialize(zl::CArchive& ar);
    void SerializeOptions(zl::CArchive& ar);

    [[nodiscard]] bool SaveToProfile(std::string_view section, std::string_view entry);
    // False when the value is missing, not binary, empty or unreadable; the record is then
    // unchanged.
    [[nodiscard]] bool LoadFromProfile(std::string_view section, std::string_view entry);
    // The same without asking the secret store for the password: for showing what a stored
    // site is (its host name) rather than for using it.
    [[nodiscard]] bool ReadFromProfile(std::string_view section, std::string_view entry);
    void SaveOptions();
    void LoadOptions();

    // True when an archive written now holds a site or firewall password in clear, because
    // there is no secret store (or it refused the password): the file must be owner-only.
    [[nodiscard]] bool ArchiveHoldsPassword() const;
    // A remembered password that neither the last archive written nor the store holds (the
    // store turned out absent, or refused it): the record must be saved again to keep it.
    [[nodiscard]] bool PasswordUnsaved() const;
    // Looks up the remembered passwords that loading left missing, once it is known whether
    // there is a store; `done` runs once every answer is in (at once when nothing is asked).
    // Answers for a record whose host, port or user changed meanwhile are dropped, as are
    // those for a record destroyed meanwhile.
    void FetchPasswords(std::function<void()> done = {});
    [[nodiscard]] bool PasswordsPending() const;

    [[nodiscard]] zl::SecretKey SiteSecretKey() const;
    [[nodiscard]] zl::SecretKey FirewallSecretKey() const;

private:
    // What this record has to do with the secret store. It belongs to the record object, not to
    // its value: a copy starts with none, and an assignment leaves the target's own.
    class SecretState {
    public:
        struct Slot {
            bool lookup = false;      // a look-up is on its way
            bool remembered = false;  // the record was loaded or saved remembering it
            bool unsaved = false;     // see PasswordUnsaved
        };

        SecretState() = default;
        SecretState(const SecretState&) {}
        SecretState& operator=(const SecretState&) { return *this; }

        Slot site;
        Slot firewall;
        bool waitingForStore = false;
        // Lets answers of the store find out whether the record still exists.
        std::shared_ptr<int> alive = std::make_shared<int>(0);
        std::vector<std::function<void()>> whenFetched;
    };

    void CopySitePart(const SiteSettings& other) { static_cast<SitePart&>(*this) = other; }
    void CopyOptionsPart(const SiteSettings& other) { static_cast<OptionsPart&>(*this) = other; }
    void SerializeSitePart(zl::CArchive& ar);
    void SerializeOptionsPart(zl::CArchive& ar);
    // Writes a remembered password's field (empty when the store takes it) and keeps the
    // store in line with the remember flag.
    void StorePassword(zl::CArchive& ar, bool firewall);
    // Reads a remembered password's field; true when it was empty (the store may hold it).
    [[nodiscard]] bool LoadPassword(zl::CArchive& ar, bool firewall);
    void Lookup(bool firewall);
    void RunWhenFetched();
    std::vector<std::uint8_t> ToBytes(void (SiteSettings::*part)(zl::CArchive&));

    SecretState m_secrets;
};

}  // namespace zl::engine
