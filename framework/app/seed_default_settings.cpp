#include "framework/app/local_paths.h"
#include "framework/olebase/local_file_name.h"
#include "framework/app/ole_base_app.h"
#include "framework/app/startup_services.h"
#include "framework/asyncdns/host_resolver.h"
#include "framework/notify/sound_events.h"
#include "framework/registry/registry_key.h"
#include "framework/resource/res_string.h"
#include "framework/resource/resource_library.h"

#include <QDir>

#include <cctype>
#include <chrono>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace zl::fw {

namespace {

// A name server that does not answer must not hold start-up.
constexpr std::chrono::seconds kHostLookupTimeout{2};

struct DwordDefault {
    const char* name;
    std::uint32_t value;
};

constexpr DwordDefault kDwordDefaults[] = {
    {"ConfirmFileOverwrite", 1},   {"ViewIncrementalImages", 1}, {"AutoLaunchDownload", 0},
    {"DisplayTransferHistory", 1}, {"MinimizeTransferDialog", 0}, {"NotifyFlashIcon", 1},
    {"NotifyRestoreApp", 1},       {"NotifyPlaySound", 1},        {"NotifyAfterEach", 0},
    {"TipOfTheDay", 0},
};

// The host's official name, looked up on a worker thread; "" when the lookup fails or does
// not answer in time (the thread then ends on its own, and its answer is dropped).
std::string OfficialHostName(const std::string& host)
{
    if (host.empty())
        return {};
    auto answer = std::make_shared<std::promise<std::string>>();
    std::future<std::string> official = answer->get_future();
    std::thread([resolver = CurrentHostResolver(), host, answer] {
        answer->set_value(resolver->CanonicalName(host));
    }).detach();
    if (official.wait_for(kHostLookupTimeout) != std::future_status::ready)
        return {};
    return official.get();
}

// The log-on name in lower case, "@" and the host's domain (its official name after the
// first dot, or all of it without a dot). Nothing when either cannot be found: an address
// made of the bare log-on name would be no address at all.
std::optional<std::string> DefaultEmailAddress()
{
    std::optional<std::string> user = Startup().LogonName();
    if (!user)
        return std::nullopt;
    const std::string official = OfficialHostName(Startup().HostName());
    if (official.empty())
        return std::nullopt;
    const std::size_t dot = official.find('.');
    for (char& ch : *user)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return *user + "@" + (dot == std::string::npos ? official : official.substr(dot + 1));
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
    if (general.GetString("EmailAddress").empty()) {
        if (const std::optional<std::string> address = DefaultEmailAddress())
            general.SetString("EmailAddress", *address);
    }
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
