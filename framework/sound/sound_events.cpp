/*
 * Stores sound events for the current user in one of two registry layouts, chosen afresh on each
 * call by whether the key AppEvents exists: separate keys for sound and label, or one value
 * holding both. Registration and lookup make the same choice, and playback goes through lookup.
 * Event names begin with g_strEventApp, so it must be filled before any of them is called and must
 * not change afterwards, or registered events are no longer found.
 */
#include "framework/sound/sound_events.h"

#include "framework/localfiles/local_file_name.h"
#include "framework/localfiles/local_paths.h"
#include "framework/registry/registry_key.h"
#include "framework/resource/res_string.h"
#include "framework/resource/resource_library.h"
#include "platform/sound/sound_service.h"

namespace zl::fw {

// Filled by the application object's constructor, which runs from a static initialiser: built
// before any of those (see g_strCompany).
[[gnu::init_priority(101)]] std::string g_strEventApp;

namespace {

constexpr const char* kOldSounds = "Control Panel\\Sounds";

std::string SchemeKey(const std::string& eventName)
{
    return "AppEvents\\Schemes\\Apps\\" + g_strEventApp + "\\" + eventName;
}

bool HasAppEvents()
{
    return CRegistryKey(zl::reg::HKEY_CURRENT_USER, std::string()).KeyExists("AppEvents");
}

// The empty name has to return before the joining below, or an event without a sound would be
// registered with a folder as its file. Only '/' marks a name that already has a folder.
std::string SoundFilePath(std::string_view soundFile)
{
    if (soundFile.empty() || soundFile.find('/') != std::string_view::npos)
        return std::string(soundFile);
    CRegistryKey general(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General);
    const std::string sounds = AddBackslash(
        AddBackslash(general.GetString("HomePath"),
                     LoadResString(g_hResources, IDS_RES_SHARED_FOLDER)),
        LoadResString(g_hResources, IDS_RES_SOUND_FOLDER));
    return AddBackslash(sounds, soundFile);
}

}  // namespace

void RegisterSoundEvent(std::string_view key, std::string_view displayName,
                        std::string_view soundFile)
{
    const std::string file = SoundFilePath(soundFile);
    const std::string eventName = g_strEventApp + std::string(key);
    if (HasAppEvents()) {
        const std::string scheme = SchemeKey(eventName);
        // Each key is tested separately and left alone when present, so a sound the user has
        // chosen survives the registration at the next start. CreateSubKey moves the object, so
        // each pass needs a fresh one at the root; otherwise the second path would be formed below
        // the first key.
        for (const char* which : {"\\.current", "\\.default"}) {
            CRegistryKey root(zl::reg::HKEY_CURRENT_USER, std::string());
            if (root.KeyExists(scheme + which))
                continue;
            root.CreateSubKey(scheme + which);
            if (!file.empty())
                root.SetString(file);
        }
        // Unlike the sounds, the label is rewritten on each call, so a changed display name takes
        // effect.
        CRegistryKey label(zl::reg::HKEY_CURRENT_USER, std::string());
        label.CreateSubKey("AppEvents\\EventLabels\\" + eventName);
        label.SetString(displayName);
        return;
    }
    CRegistryKey sounds(zl::reg::HKEY_CURRENT_USER, std::string(kOldSounds));
    // For the file "/s/done.wav", the application "App" and the display name "Done" the value is
    // "/s/done.wav,App Done"; GetEventSoundFile cuts it at the first comma to get the file back.
    if (!sounds.ValueExists(eventName))
        sounds.SetString(eventName, file + "," + g_strEventApp + " " + std::string(displayName));
}

std::string GetEventSoundFile(std::string_view key)
{
    const std::string eventName = g_strEventApp + std::string(key);
    if (HasAppEvents())
        return CRegistryKey(zl::reg::HKEY_CURRENT_USER, SchemeKey(eventName) + "\\.current")
            .GetString();
    const std::string value =
        CRegistryKey(zl::reg::HKEY_CURRENT_USER, std::string(kOldSounds)).GetString(eventName);
    return value.substr(0, value.find(','));
}

bool PlayEventSound(std::string_view key)
{
    const zl::ThemeSound fallback = key == "TransferFailed" ? zl::ThemeSound::Error
                                                            : zl::ThemeSound::Complete;
    return zl::soundService().Play(GetEventSoundFile(key), fallback);
}

void StopSounds()
{
    zl::soundService().Stop();
}

}  // namespace zl::fw
