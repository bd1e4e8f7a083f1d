#include "framework/app/ole_base_app.h"
#include "framework/asyncdns/official_name_lookup.h"
#include "framework/localfiles/local_file_name.h"
#include "framework/localfiles/local_paths.h"
#include "framework/registry/registry_key.h"
#include "framework/resource/res_string.h"
#include "framework/resource/resource_library.h"
#include "framework/sound/sound_events.h"
#include "framework/startup/startup_services.h"

#include <QDir>

#include <cctype>
#include <optional>
#include <string>

namespace zl::fw {

namespace {

struct DwordDefault {
    const char* name;
    std::uint32_t value;
};

constexpr DwordDefault kDwordDefaults[] = {
    {"ConfirmFileOverwrite", 1},   {"ViewIncrementalImages", 1},
    {"AutoLaunchDownload", 0},     {"DisplayTransferHistory", 1},
    {"MinimizeTransferDialog", 0}, {"NotifyFlashIcon", 1},
    {"NotifyRestoreApp", 1},       {"NotifyPlaySound", 1},
    {"NotifyAfterEach", 0},        {"TipOfTheDay", 0},
};

// The log-on name in lower case, then "@" and the host's domain: its official name after the
// first dot, or all of it without a dot. Without an official name, the bare log-on name.
std::string EmailAddress(std::string user, const std::string& official)
{
    for (char& ch : user)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    if (official.empty())
        return user;
    const std::size_t dot = official.find('.');
    return user + "@" + (dot == std::string::npos ? official : official.substr(dot + 1));
}

// The default address is written when the host's lookup answers, so that a name server that
// does not answer never holds start-up; an address stored meanwhile is kept.
void SeedEmailAddress()
{
    std::optional<std::string> user = Startup().LogonName();
    if (!user)
        return;
    const auto store = [user = *user](const std::string& official) {
        CRegistryKey general(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General);
        if (general.GetString("EmailAddress").empty())
            general.SetString("EmailAddress", EmailAddress(user, official));
    };
    const std::string host = Startup().HostName();
    if (host.empty())
        store({});
    else
        LookUpOfficialName(host, store);
}

std::string ResString(unsigned id)
{
    return LoadResString(g_hResources, id);
}

// A stored folder, or `fallback` when none is stored; created and written back either way.
std::string KeepFolder(CRegistryKey& general, const char* name, const std::string& fallback)
{
    std::string folder = general.GetString(name);
    if (folder.empty())
        folder = fallback;
    CreateDirectoryPath(folder);
    general.SetString(name, folder);
    return folder;
}

}  // namespace

void COleBaseApp::SeedDefaultSettings()
{
    CRegistryKey general(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General);
    if (general.GetString("EmailAddress").empty())
        SeedEmailAddress();
    if (general.GetString("UserName").empty())
        general.SetString("UserName", Startup().RegisteredOwner());
    if (general.GetString("CompanyName").empty())
        general.SetString("CompanyName", Startup().RegisteredOrganization());

    std::string home = general.GetString("HomePath");
    if (home.empty()) {
        std::string programs = Startup().ProgramFilesDir();
        if (programs.empty())
            programs = AddBackslash(QDir::homePath().toStdString(), ResString(IDS_RES_HOME_FOLDER));
        home = AddBackslash(programs, ResString(IDS_RES_PRODUCT));
    }
    general.SetString("HomePath", home);
    CreateDirectoryPath(home);
    const std::string shared = AddBackslash(home, ResString(IDS_RES_SHARED_FOLDER));
    CreateDirectoryPath(shared);
    // Downloads go to the user's own download folder unless the user chose another.
    if (!general.GetString("DownloadPath").empty())
        KeepFolder(general, "DownloadPath", {});
    else
        CreateDirectoryPath(UserDownloadFolder());
    KeepFolder(general, "IncomingPath", AddBackslash(shared, ResString(IDS_RES_INCOMING_FOLDER)));
    CreateDirectoryPath(AddBackslash(shared, ResString(IDS_RES_SOUND_FOLDER)));

    for (const DwordDefault& value : kDwordDefaults) {
        if (!general.ValueExists(value.name))
            general.SetDWORD(value.name, value.value);
    }

    RegisterSoundEvent("DownloadComplete", "Download Complete", "");
    RegisterSoundEvent("UploadComplete", "Upload Complete", "");
    RegisterSoundEvent("TransferFailed", "Transfer Failed", "");

    CRegistryKey profile(zl::reg::HKEY_CURRENT_USER);
    profile.SetSubKey("Settings");
    if (!profile.ValueExists("Wizard"))
        profile.SetDWORD("Wizard", 1);
}

}  // namespace zl::fw
