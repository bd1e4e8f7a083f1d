#pragma once

// SiteSettings: everything the engine needs to reach and use one FTP site (the site part), and
// the program-wide options (the options part). A plain value record: documents, pages and
// dialogs hold copies; the log-on works on a clone.
//
// The site part goes into site files and recent-site values, the options part into the profile
// value "Settings"/"Options", both as MFC archives. Remembered site and firewall passwords live
// in the desktop's secret store when one answers: the archive's field is then written empty, and
// loading a record asks the store for them. Where no store answers, the field holds the
// password and the file that keeps it must be owner-only (ArchiveHoldsPassword).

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

class SiteSettings {
public:
    // Host types: which listing parser the site uses.
    enum HostType { hostAuto = 0, hostUnix = 1, hostWindowsNT = 2, hostUnixDetailed = 3, hostVms = 4 };
    enum TransferType { transferAscii = 0, transferBinary = 1, transferLocal = 2 };
    enum FirewallType { firewallSiteHost = 0, firewallUserAfterLogon = 1, firewallUserNoLogon = 2,
                        firewallProxyOpen = 3 };
    enum CompletionFlag : std::uint32_t { restoreWindow = 1, makeSound = 2, showMessage = 4,
                                          refreshHost = 8 };

    // Site part.
    std::string hostName;
    std::int32_t port = 21;
    std::int32_t hostType = hostAuto;
    std::string initialFolder;
    std::string userName;
    bool rememberPassword = false;
    std::string password;
    bool anonymous = true;
    std::string anonymousUser;
    std::string anonymousPassword;
    std::string description;
    std::int32_t transferType = transferBinary;
    std::string typeOption;
    bool saveDirectoryInfo = true;
    bool refreshDirtyFolders = true;
    std::uint32_t loginRetries = 0;
    std::int32_t networkTimeout = 30;

    // Options part.
    bool useFirewall = false;
    bool passiveMode = false;
    std::string firewallHost;
    std::string firewallUser;
    bool firewallRememberPassword = false;
    std::string firewallPassword;
    std::int32_t firewallPort = 21;
    std::int32_t firewallType = firewallSiteHost;
    std::uint32_t completionFlags = restoreWindow | refreshHost;
    std::string downloadFolder;
    bool promptForFileName = true;
    std::int32_t keyboardSelectDelay = 500;
    bool reservedFlag = true;
    std::array<std::uint32_t, 16> reservedNumbers{};
    std::array<std::uint32_t, 6> reservedColours{};

    // A remembered password that neither the archive nor the secret store held (or the store
    // has not answered yet): the log-on asks for it as for an empty one.
    bool passwordMissing = false;
    bool firewallPasswordMissing = false;

    explicit SiteSettings(bool setDefaults = true);
    SiteSettings(const SiteSettings& other);
    SiteSettings& operator=(const SiteSettings& other);
    ~SiteSettings();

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
    void SaveOptions();
    void LoadOptions();

    // True when an archive written now holds a site or firewall password in clear, because
    // no secret store answers: the file must be readable by its owner only.
    [[nodiscard]] bool ArchiveHoldsPassword() const;
    // Looks up the remembered passwords that loading left missing; `done` runs once every
    // answer is in (at once when nothing is asked). Answers for a record whose host, port or
    // user changed meanwhile are dropped, as are those for a record destroyed meanwhile.
    void FetchPasswords(std::function<void()> done = {});
    [[nodiscard]] bool PasswordsPending() const { return m_siteLookup || m_firewallLookup; }

    [[nodiscard]] zl::SecretKey SiteSecretKey() const;
    [[nodiscard]] zl::SecretKey FirewallSecretKey() const;

private:
    void CopySitePart(const SiteSettings& other);
    void CopyOptionsPart(const SiteSettings& other);
    void SerializeSitePart(zl::CArchive& ar);
    void SerializeOptionsPart(zl::CArchive& ar);
    // Writes a remembered password's field (empty when the store takes it) and keeps the
    // store in line with the remember flag.
    static void StorePassword(zl::CArchive& ar, bool remember, const std::string& password,
                              const zl::SecretKey& key);
    // Reads a remembered password's field; true when the store has to be asked for it.
    [[nodiscard]] static bool LoadPassword(zl::CArchive& ar, std::string& password);
    void Lookup(const zl::SecretKey& key, bool firewall);
    void RunWhenFetched();
    std::vector<std::uint8_t> ToBytes(void (SiteSettings::*part)(zl::CArchive&));

    // Lets answers of the secret store find out whether this record still exists.
    std::shared_ptr<int> m_alive = std::make_shared<int>(0);
    bool m_siteLookup = false;
    bool m_firewallLookup = false;
    std::vector<std::function<void()>> m_whenFetched;
};

}  // namespace zl::engine
