/*
 * Checks how the about box derives a build number from a date and time, reads memory figures from
 * meminfo text, and shows both in the dialog. The two parsers are called directly with fixed text,
 * so their results can be compared exactly. The dialog test needs the Qt application and the
 * resource library first, then drives the modal dialog by script.
 */
#include "framework/about/about_dlg.h"
#include "framework/resource/resource_library.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/screenshot.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QStyle>

using namespace zl::fw;

namespace {

struct StampRow {
    const char* date;
    const char* time;
    unsigned long count;
    const char* hour;
};

TEST(AboutBox, BuildNumberCountsDaysFromThe24thOfJanuary)
{
    // The count runs from the latest 24 January before the date: 3 August is day 215 of 1995, and
    // 215 - 24 = 191. On 24 January itself the count has not started again, hence 365 and not 0.
    for (const StampRow& row : {StampRow{"Aug  3 1995", "03:43:44", 191, "03"},
                                StampRow{"Feb  1 1996", "23:00:00", 8, "23"},
                                StampRow{"Jan 24 1996", "12:00:00", 365, "12"},
                                StampRow{"Jan  3 1997", "09:15:00", 345, "09"},
                                StampRow{"Dec 31 2026", "00:00:01", 341, "00"}}) {
        const BuildStamp stamp = ParseBuildStamp(row.time, row.date);
        EXPECT_EQ(stamp.count, row.count) << row.date;
        EXPECT_EQ(stamp.hour, row.hour) << row.date;
    }
    EXPECT_EQ(ParseBuildStamp("", "").count, 0u);
}

TEST(AboutBox, MemoryFiguresFromMeminfo)
{
    MemoryFigures figures;
    // 4096 of 16384 kB is 25 percent, so the share comes from MemAvailable; MemFree's 100 kB would
    // give less than 1.
    ASSERT_TRUE(ParseMemInfo(
        "MemTotal:       16384 kB\nMemFree:  100 kB\nMemAvailable:    4096 kB\n", figures));
    EXPECT_EQ(figures.totalKb, 16384u);
    EXPECT_EQ(figures.freePercent, 25);
    EXPECT_FALSE(ParseMemInfo("MemTotal: 0 kB\nMemAvailable: 0 kB\n", figures));
    EXPECT_FALSE(ParseMemInfo("garbage", figures));
    EXPECT_GT(ReadMemoryFigures().totalKb, 0u);
}

TEST(AboutBox, ShowsItsTextsAndSavesAPicture)
{
    zl::test::qtApp();
    ASSERT_TRUE(LoadResourceLibrary());
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    const QIcon icon = QApplication::style()->standardIcon(QStyle::SP_DriveNetIcon);
    CAboutDlg about(icon, 131, "03:43:44", "Aug  3 1995", "Quillon FTP");
    EXPECT_EQ(about.BuildText().rfind("Build 191.03 (", 0), 0u);
    EXPECT_TRUE(about.MemoryText().ends_with(" KB"));
    EXPECT_TRUE(about.FreeText().ends_with("% Free"));
    zl::test::ModalScript script;
    // The step is queued before DoModal, which returns only once the click on OK has ended the
    // dialog.
    script.Then([](QDialog* window) {
        EXPECT_EQ(window->windowTitle(), "About Quillon FTP");
        auto* build = zl::ui::findControl<QLabel>(window, IDC_ABOUT_BUILD);
        ASSERT_NE(build, nullptr);
        EXPECT_TRUE(build->text().startsWith("Build 191.03"));
        EXPECT_FALSE(zl::ui::SaveShot(window, "about-box").empty());
        zl::test::Click(window, zl::ui::IDOK);
    });
    EXPECT_EQ(about.DoModal(), zl::ui::IDOK);
}

}  // namespace
