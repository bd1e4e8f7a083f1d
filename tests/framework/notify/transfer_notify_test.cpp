/*
 * Checks how a finished or failed transfer draws attention: by restoring the main window, flashing
 * it or playing a sound. Four registry flags say what the user wants, and the arguments of Notify
 * say which event it was, whether it may sound in any case and whether it was the last transfer.
 * The main window starts minimised, so that a restore can be seen. The sound service is replaced
 * by one that only records.
 */
#include "framework/notify/transfer_notify.h"
#include "framework/registry/registry_key.h"
#include "framework/resource/resource_library.h"
#include "framework/sound/sound_events.h"
#include "platform/sound/sound_service.h"
#include "platform/ui/docview/win_app.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

using namespace zl::fw;
using zl::reg::HKEY_CURRENT_USER;

namespace {

class CountingSounds : public zl::SoundService {
public:
    CountingSounds() : m_previous(zl::setSoundService(this)) {}
    ~CountingSounds() override { zl::setSoundService(m_previous); }
    // Keeps just the theme sound; the file name is ignored, since these tests ask whether a sound
    // was played and of which kind.
    bool Play(const std::string&, zl::ThemeSound fallback) override
    {
        played.push_back(fallback);
        return true;
    }
    void Stop() override {}
    std::vector<zl::ThemeSound> played;

private:
    zl::SoundService* m_previous;
};

// The first four flags are the settings, the next three values the arguments of Notify, and the
// last three the expected results.
struct NotifyRow {
    const char* name;
    bool afterEach, restore, flash, sound;
    const char* event;
    bool alwaysSound, final;
    bool restored, flashing, played;
};

void PrintTo(const NotifyRow& row, std::ostream* out)
{
    *out << row.name;
}

class TransferNotify : public testing::TestWithParam<NotifyRow> {
protected:
    void SetUp() override
    {
        zl::test::qtApp();
        ASSERT_TRUE(LoadResourceLibrary());
        g_strEventApp = "Zephline";
        window = std::make_unique<QWidget>();
        window->resize(200, 100);
        window->showMinimized();
        app = std::make_unique<zl::ui::WinApp>("Test");
        app->SetMainWnd(window.get());
    }
    void TearDown() override
    {
        // The flash timer is not part of the fixture, so it is stopped here; otherwise it could
        // run on into the next row and make IsFlashing true there.
        KillFlashTimer();
        app.reset();
    }
    // Writes all four flags for every row, so nothing is left over from the row before.
    static void SetFlags(const NotifyRow& row)
    {
        CRegistryKey general(HKEY_CURRENT_USER, CRegistryKey::General);
        general.SetDWORD("NotifyAfterEach", row.afterEach);
        general.SetDWORD("NotifyRestoreApp", row.restore);
        general.SetDWORD("NotifyFlashIcon", row.flash);
        general.SetDWORD("NotifyPlaySound", row.sound);
    }

    std::unique_ptr<QWidget> window;
    std::unique_ptr<zl::ui::WinApp> app;
    CountingSounds sounds;
};

TEST_P(TransferNotify, RestoresFlashesAndSoundsAsTheSettingsSay)
{
    const NotifyRow& row = GetParam();
    SetFlags(row);
    Notify(row.event, row.alwaysSound, row.final);
    EXPECT_EQ(!window->isMinimized(), row.restored);
    EXPECT_EQ(IsFlashing(), row.flashing);
    EXPECT_EQ(!sounds.played.empty(), row.played);
}

// Notify acts when the transfer is final or NotifyAfterEach is set. Restoring then takes
// precedence: with both flags on, the first row restores and does not flash. alwaysSound lets a
// failure sound before the last transfer, but it does not override NotifyPlaySound, as the last
// row shows.
INSTANTIATE_TEST_SUITE_P(
    Notifications, TransferNotify,
    testing::Values(NotifyRow{"FinalDownloadRestores", false, true, true, true, "DownloadComplete",
                              false, true, true, false, true},
                    NotifyRow{"FlashWhenNoRestore", false, false, true, true, "UploadComplete",
                              false, true, false, true, true},
                    NotifyRow{"NotFinalStaysQuiet", false, true, true, true, "DownloadComplete",
                              false, false, false, false, false},
                    NotifyRow{"NotFinalFailureOnlySounds", false, true, true, true,
                              "TransferFailed", true, false, false, false, true},
                    NotifyRow{"AfterEachActsOnEveryTransfer", true, false, true, false,
                              "UploadComplete", false, false, false, true, false},
                    NotifyRow{"NothingAsked", false, false, false, false, "TransferFailed", true,
                              true, false, false, false}),
    [](const testing::TestParamInfo<NotifyRow>& info) { return std::string(info.param.name); });

TEST(TransferFlash, FailureSoundIsTheErrorOne)
{
    zl::test::qtApp();
    CountingSounds sounds;
    CRegistryKey(HKEY_CURRENT_USER, CRegistryKey::General).SetDWORD("NotifyPlaySound", 1);
    // Not final, so the sound comes from the second argument alone.
    Notify("TransferFailed", true, false);
    ASSERT_EQ(sounds.played.size(), 1u);
    EXPECT_EQ(sounds.played[0], zl::ThemeSound::Error);
}

}  // namespace
