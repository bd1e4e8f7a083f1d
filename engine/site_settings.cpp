/*
 * Fills, saves and loads a settings record. Each of its two parts has one serializer whose storing
 * and loading branches must name the same fields in the same order, since nothing else tells the
 * fields apart. Serialize and SerializeOptions work on the record itself, while the profile
 * loaders read into a scratch record and copy one part over only on success. Loading a record for
 * use ends by noting its remember flag in m_secrets and calling FetchPasswords; ReadFromProfile
 * stops short of that.
 */
#include "engine/site_settings.h"

#include "engine/system_colours.h"

#include "framework/localfiles/local_paths.h"
#include "framework/registry/registry_key.h"
#include "platform/app/profile_binary.h"

#include <filesystem>

namespace zl::engine {

namespace {

// The fixed path of the suite's General key: it names the key the framework builds from the
// resource library's company and product names (key names ignore case).
constexpr const char* kGeneralKey = "Software\\Quillon\\Zephline\\CurrentVersion\\General";

// SaveOptions and LoadOptions share this one place, so every record saves and loads the same
// stored options.
constexpr const char* kOptionsSection = "Settings";
constexpr const char* kOptionsEntry = "Options";

// A colour of the reserved values: pure red as a Windows colour value.
constexpr std::uint32_t kPureRed = 0x000000FF;

// A 32-bit field stored as a 16-bit word: the low half goes out, the word comes back
// zero-extended.
void storeWord(zl::CArchive& ar, std::int32_t value)
{
    ar << static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xFFFF);
}

// Only 0 to 65535 survive the round trip: -1 goes out as 0xFFFF and comes back as 65535.
std::int32_t loadWord(zl::CArchive& ar)
{
    std::uint16_t word = 0;
    ar >> word;
    return word;
}

// Reads the whole binary profile value; empty when it is missing, not binary or empty.
std::vector<std::uint8_t> profileBytes(std::string_view section, std::string_view entry)
{
    // The first call passes no buffer and only learns the size; the second fills the buffer, which
    // is then cut to the size that call reports.
    std::uint32_t size = 0;
    if (!zl::GetProfileBinaryStatic(section, entry, nullptr, &size) || size == 0)
        return {};
    std::vector<std::uint8_t> bytes(size);
    if (!zl::GetProfileBinaryStatic(section, entry, bytes.data(), &size))
        return {};
    bytes.resize(size);
    return bytes;
}

}  // namespace

// Without defaults the members keep their plain initialisers and neither registry nor palette is
// read, which is enough for a scratch record about to be loaded.
SiteSettings::SiteSettings(bool setDefaults)
{
    if (setDefaults)
        SetDefaults();
}

void SiteSettings::SetDefaults()
{
    // Assigning through each base resets that part's fields and leaves m_secrets alone. The values
    // that initialisers cannot supply are filled in afterwards.
    static_cast<SitePart&>(*this) = SitePart{};
    static_cast<OptionsPart&>(*this) = OptionsPart{};
    anonymousPassword = GetDefaultEmail();
    downloadFolder = GetDefaultDownloadPath();
    const SystemColours colours = GetSystemColours();
    reservedColours = {colours.window,     kPureRed,           colours.windowText,
                       colours.windowText, colours.windowText, 7};
}

std::string SiteSettings::GetDefaultEmail()
{
    fw::CRegistryKey key(zl::reg::HKEY_CURRENT_USER, std::string(kGeneralKey));
    return key.GetString("EmailAddress");
}

std::string SiteSettings::GetDefaultDownloadPath()
{
    fw::CRegistryKey key(zl::reg::HKEY_CURRENT_USER, std::string(kGeneralKey));
    const std::string folder = key.GetString("DownloadPath");
    // Never set by the user, or gone: where the desktop puts downloads.
    if (folder.empty() || !std::filesystem::is_directory(folder))
        return fw::UserDownloadFolder();
    return folder;
}

std::unique_ptr<SiteSettings> SiteSettings::Clone() const
{
    return std::make_unique<SiteSettings>(*this);
}

void SiteSettings::Serialize(zl::CArchive& ar)
{
    SerializeSitePart(ar);
    if (ar.IsLoading()) {
        // The slot remembers that this record was loaded with a kept password, so that a later
        // save with the flag off knows to remove the store's entry. FetchPasswords comes last
        // because it looks up only what the serializer marked missing.
        m_secrets.site.remembered = rememberPassword;
        FetchPasswords();
    }
}

void SiteSettings::SerializeOptions(zl::CArchive& ar)
{
    SerializeOptionsPart(ar);
    if (ar.IsLoading()) {
        m_secrets.firewall.remembered = firewallRememberPassword;
        FetchPasswords();
    }
}

void SiteSettings::SerializeSitePart(zl::CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << hostName << port;
        storeWord(ar, static_cast<std::int32_t>(hostType));
        ar << initialFolder << userName;
        ar.WriteFlag(rememberPassword);
        // StorePassword writes a field only when the remember flag is set. The flag therefore has
        // to go out before it, so that the loader knows whether there is a field to read.
        StorePassword(ar, false);
        ar.WriteFlag(anonymous);
        ar << anonymousUser << anonymousPassword << description;
        storeWord(ar, transferType);
        ar << typeOption;
        ar.WriteFlag(saveDirectoryInfo);
        ar.WriteFlag(refreshDirtyFolders);
        ar << loginRetries << networkTimeout;
        return;
    }
    ar >> hostName >> port;
    hostType = static_cast<HostType>(loadWord(ar));
    ar >> initialFolder >> userName;
    rememberPassword = ar.ReadFlag();
    // A password that is not remembered is cleared, so that it never goes to the loaded host.
    password = {};
    // An empty field sets missing, which later makes FetchPasswords ask the store; a password
    // found in the field is used directly.
    if (rememberPassword)
        password.missing = LoadPassword(ar, false);
    anonymous = ar.ReadFlag();
    ar >> anonymousUser >> anonymousPassword >> description;
    transferType = loadWord(ar);
    ar >> typeOption;
    saveDirectoryInfo = ar.ReadFlag();
    refreshDirtyFolders = ar.ReadFlag();
    ar >> loginRetries >> networkTimeout;
}

void SiteSettings::SerializeOptionsPart(zl::CArchive& ar)
{
    if (ar.IsStoring()) {
        ar.WriteFlag(useFirewall);
        ar.WriteFlag(passiveMode);
        ar << firewallHost << firewallUser;
        ar.WriteFlag(firewallRememberPassword);
        // The argument true selects the firewall's flag, password and key; the rule that the flag
        // precedes the field holds here too.
        StorePassword(ar, true);
        ar << firewallPort;
        storeWord(ar, firewallType);
        ar << completionFlags << downloadFolder;
        ar.WriteFlag(promptForFileName);
        ar << keyboardSelectDelay;
        ar.WriteFlag(reservedFlag);
        // Both arrays go out without a count, 16 numbers and then 6 colours. Changing either
        // length would change the layout and put stored options out of step with the loader.
        for (std::uint32_t number : reservedNumbers)
            ar << number;
        for (std::uint32_t colour : reservedColours)
            ar << colour;
        return;
    }
    useFirewall = ar.ReadFlag();
    passiveMode = ar.ReadFlag();
    ar >> firewallHost >> firewallUser;
    firewallRememberPassword = ar.ReadFlag();
    firewallPassword = {};
    if (firewallRememberPassword)
        firewallPassword.missing = LoadPassword(ar, true);
    ar >> firewallPort;
    firewallType = loadWord(ar);
    ar >> completionFlags >> downloadFolder;
    promptForFileName = ar.ReadFlag();
    ar >> keyboardSelectDelay;
    reservedFlag = ar.ReadFlag();
    for (std::uint32_t& number : reservedNumbers)
        ar >> number;
    for (std::uint32_t& colour : reservedColours)
        ar >> colour;
}

// Takes the serializer as a member pointer, so that both parts share one in-memory archive.
// Storing runs StorePassword as well, so a call can also add or remove an entry in the secret
// store and change m_secrets; it does more than build bytes.
std::vector<std::uint8_t> SiteSettings::ToBytes(void (SiteSettings::*part)(zl::CArchive&))
{
    zl::CArchive ar(zl::CArchive::store);
    (this->*part)(ar);
    return ar.Bytes();
}

bool SiteSettings::SaveToProfile(std::string_view section, std::string_view entry)
{
    const std::vector<std::uint8_t> bytes = ToBytes(&SiteSettings::SerializeSitePart);
    if (bytes.empty())
        return false;
    return zl::WriteProfileBinaryStatic(section, entry, bytes.data(),
                                        static_cast<std::uint32_t>(bytes.size()));
}

bool SiteSettings::LoadFromProfile(std::string_view section, std::string_view entry)
{
    if (!ReadFromProfile(section, entry))
        return false;
    // ReadFromProfile brings over the site fields only, and the scratch record's secret state goes
    // away with it, so this record's own slot is set here.
    m_secrets.site.remembered = rememberPassword;
    FetchPasswords();
    return true;
}

bool SiteSettings::ReadFromProfile(std::string_view section, std::string_view entry)
{
    std::vector<std::uint8_t> bytes = profileBytes(section, entry);
    if (bytes.empty())
        return false;
    // Loaded into a scratch record first, so that a damaged value changes nothing.
    SiteSettings loaded(false);
    try {
        zl::CArchive ar(zl::CArchive::load, std::move(bytes));
        // The part serializer is called directly, not Serialize, which would start a password
        // look-up for a record about to be destroyed.
        loaded.SerializeSitePart(ar);
    } catch (const zl::ArchiveError&) {
        return false;
    }
    // Only the site part is assigned; this record's options and secret state stay as they were.
    CopySitePart(loaded);
    return true;
}

void SiteSettings::SaveOptions()
{
    const std::vector<std::uint8_t> bytes = ToBytes(&SiteSettings::SerializeOptionsPart);
    (void)zl::WriteProfileBinaryStatic(kOptionsSection, kOptionsEntry, bytes.data(),
                                       static_cast<std::uint32_t>(bytes.size()));
}

// A missing or damaged value leaves the current options in place, and the caller is not told. The
// site part is untouched either way.
void SiteSettings::LoadOptions()
{
    std::vector<std::uint8_t> bytes = profileBytes(kOptionsSection, kOptionsEntry);
    if (bytes.empty())
        return;
    SiteSettings loaded(false);
    try {
        zl::CArchive ar(zl::CArchive::load, std::move(bytes));
        loaded.SerializeOptionsPart(ar);
    } catch (const zl::ArchiveError&) {
        return;
    }
    CopyOptionsPart(loaded);
    // Done after the copy, because both the flag and the key of the look-up come from the options
    // just loaded.
    m_secrets.firewall.remembered = firewallRememberPassword;
    FetchPasswords();
}

}  // namespace zl::engine
