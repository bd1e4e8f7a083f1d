/*
 * Checks where sound events are stored in the registry and which file is played for them.
 * Registration writes an entry under a name made of g_strEventApp and the event, and playing looks
 * that entry up again and passes the file to the sound service. One test creates the AppEvents key
 * first and gets the scheme tree with separate labels; the other does not, and gets a single text
 * under Control Panel. In both, a file the user has chosen must survive a second registration.
 */
#include "framework/sound/sound_events.h"
#include "framework/registry/registry_key.h"
#include "framework/resource/resource_library.h"
#include "platform/sound/sound_service.h"

#include <gtest/gtest.h>

using namespace zl::fw;
using zl::reg::HKEY_CURRENT_USER;

namespace {

// Replaces the sound service for its lifetime and records the requests, so nothing is heard.
class FakeSounds : public zl::SoundService {
public:
    FakeSounds() : m_previous(zl::setSoundService(this)) {}
    ~FakeSounds() override { zl::setSoundService(m_previous); }
    bool Play(const std::string& file, zl::ThemeSound fallback) override
    {
        played.emplace_back(file, fallback);
        return true;
    }
    void Stop() override { ++stops; }
    std::vector<std::pair<std::string, zl::ThemeSound>> played;
    int stops = 0;

private:
    zl::SoundService* m_previous;
};

class SoundEvents : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(LoadResourceLibrary());
        g_strEventApp = "Zephline";
    }
    static std::string Value(const std::string& path)
    {
        return CRegistryKey(HKEY_CURRENT_USER, path).GetString();
    }
    FakeSounds sounds;
};

TEST_F(SoundEvents, AppEventsKeepTheUsersChoiceAndRewriteTheLabel)
{
    CRegistryKey(HKEY_CURRENT_USER, "").CreateSubKey("AppEvents");
    RegisterSoundEvent("DownloadComplete", "Download Complete", "");
    const std::string scheme = "AppEvents\\Schemes\\Apps\\Zephline\\ZephlineDownloadComplete";
    EXPECT_TRUE(CRegistryKey(HKEY_CURRENT_USER, "").KeyExists(scheme + "\\.current"));
    EXPECT_EQ(Value(scheme + "\\.current"), "");
    EXPECT_EQ(Value("AppEvents\\EventLabels\\ZephlineDownloadComplete"), "Download Complete");

    // Both values are changed, then the event is registered again with another file: the user's
    // chime.wav stays, while the label "x" is overwritten.
    CRegistryKey(HKEY_CURRENT_USER, scheme + "\\.current").SetString("/home/u/chime.wav");
    CRegistryKey(HKEY_CURRENT_USER, "AppEvents\\EventLabels\\ZephlineDownloadComplete")
        .SetString("x");
    RegisterSoundEvent("DownloadComplete", "Download Complete", "other.wav");
    EXPECT_EQ(GetEventSoundFile("DownloadComplete"), "/home/u/chime.wav");
    EXPECT_EQ(Value("AppEvents\\EventLabels\\ZephlineDownloadComplete"), "Download Complete");

    EXPECT_TRUE(PlayEventSound("DownloadComplete"));
    EXPECT_TRUE(PlayEventSound("TransferFailed"));
    ASSERT_EQ(sounds.played.size(), 2u);
    EXPECT_EQ(sounds.played[0].first, "/home/u/chime.wav");
    // TransferFailed was never registered, so the file is empty and the theme sound passed along
    // has to serve.
    EXPECT_EQ(sounds.played[1].first, "");
    EXPECT_EQ(sounds.played[1].second, zl::ThemeSound::Error);
    StopSounds();
    EXPECT_EQ(sounds.stops, 1);
}

TEST_F(SoundEvents, OlderSchemeWritesOnceAndFindsFilesInTheSoundFolder)
{
    CRegistryKey(HKEY_CURRENT_USER, CRegistryKey::General).SetString("HomePath", "/home/u/Quillon");
    RegisterSoundEvent("UploadComplete", "Upload Complete", "done.wav");
    // This local hides the fixture's fake of the same name; from here on, sounds is the registry
    // key.
    CRegistryKey sounds(HKEY_CURRENT_USER, "Control Panel\\Sounds");
    EXPECT_EQ(sounds.GetString("ZephlineUploadComplete"),
              "/home/u/Quillon/Shared/Sounds/done.wav,Zephline Upload Complete");
    sounds.SetString("ZephlineUploadComplete", "/mine.wav,Zephline Upload Complete");
    RegisterSoundEvent("UploadComplete", "Upload Complete", "done.wav");
    // The stored text is the file, a comma and the label; only the part before the comma is
    // returned.
    EXPECT_EQ(GetEventSoundFile("UploadComplete"), "/mine.wav");
    EXPECT_EQ(GetEventSoundFile("TransferFailed"), "");
}

}  // namespace
