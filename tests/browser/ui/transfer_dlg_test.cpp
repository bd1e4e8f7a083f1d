/*
 * Checks how the transfer dialog shortens paths and turns byte counts into a bar position and a
 * text. ShortenPath is tested by itself with a measure that counts bytes, so the expected results
 * don't depend on a font. The dialog tests work on a window opened with Create, call its setters
 * directly and read the controls back. SetTotal sets the scale for the SetProgress calls that
 * follow, and a progress report can also bring a total that was unknown before.
 */
#include "browser/ui/transfer_dlg.h"
#include "browser/ui/path_ellipsis.h"
#include "browser/ui/transfer_dlg_template.h"
#include "platform/ui/controls/animation.h"
#include "platform/ui/controls/progress_bar.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/screenshot.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <ostream>

#include <QApplication>
#include <QDialog>

namespace zl::browser {
namespace {

struct EllipsisCase {
    // Also becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::string path;
    int maxWidth;  // in characters: the fake measure counts bytes
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EllipsisCase.
void PrintTo(const EllipsisCase& c, std::ostream* os)
{
    *os << c.name;
}

class PathEllipsis : public testing::TestWithParam<EllipsisCase> {};

TEST_P(PathEllipsis, KeepsTheFileName)
{
    // A copy, because ShortenPath changes its argument in place.
    std::string path = GetParam().path;
    ShortenPath(path, GetParam().maxWidth,
                [](std::string_view text) { return static_cast<int>(text.size()); });
    EXPECT_EQ(path, GetParam().shown);
}

// The width includes the dots and the file name: "/pub/lin" (8), "..." (3) and "/file.zip" (9)
// make exactly 20. The file name is never cut, even when it alone exceeds the width, and a path
// without a folder stays whole.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathEllipsis,
    testing::Values(EllipsisCase{"Fits", "/pub/file.zip", 13, "/pub/file.zip"},
                    EllipsisCase{"StartKeptAsFarAsItFits", "/pub/linux/kernel/file.zip", 20,
                                 "/pub/lin.../file.zip"},
                    EllipsisCase{"NameLongerThanTheWidth", "/pub/a-very-long-name.tar.gz", 10,
                                 ".../a-very-long-name.tar.gz"},
                    EllipsisCase{"BackslashPaths", "\\dir\\sub\\name.txt", 14, "\\d...\\name.txt"},
                    EllipsisCase{"NoFolder", "just-a-long-name.txt", 5, "just-a-long-name.txt"},
                    EllipsisCase{"Utf8CutBetweenCharacters", "/\xc3\xa9\xc3\xa9\xc3\xa9/x", 8,
                                 "/\xc3\xa9.../x"}),
    [](const testing::TestParamInfo<EllipsisCase>& info) { return std::string(info.param.name); });

class TransferDlgTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running on a dialog without a window.
    void SetUp() override { ASSERT_TRUE(dialog.Create()); }

    [[nodiscard]] std::string Bytes() const
    {
        return dialog.GetDlgItem<ui::StaticText>(kTransferBytesId)->GetWindowText();
    }
    [[nodiscard]] int Bar() const
    {
        return dialog.GetDlgItem<ui::ProgressBar>(kTransferProgressId)->GetPos();
    }

    // Declared before the dialog, since members are built in this order and Qt needs the
    // application object before any widget.
    QApplication& app = test::qtApp();
    TransferDlg dialog{nullptr, TransferDlg::kReceivingCaption};
};

TEST_F(TransferDlgTest, ShowsCaptionAndPlaysTheAnimation)
{
    EXPECT_EQ(dialog.GetSafeHwnd()->windowTitle().toStdString(), "Receiving");
    EXPECT_TRUE(dialog.GetDlgItem<ui::Animation>(kTransferAnimationId)->IsPlaying());
}

// 65536 bytes have the range 32767; 32768 of them give 16383 (16383.5 truncated).
TEST_F(TransferDlgTest, ScalesLargeTotalsAndCountsSmallOnesByBytes)
{
    dialog.SetTotal(65536);
    EXPECT_EQ(dialog.Range(), TransferDlg::kMaxRange);
    EXPECT_EQ(dialog.ScalePos(32768), 16383);
    dialog.SetProgress(32768, 65536);
    EXPECT_EQ(Bar(), 16383);
    EXPECT_EQ(Bytes(), "32768 bytes of 65536");

    dialog.SetTotal(1000);
    // A total of up to kMaxRange is not scaled, so one step is one byte. A count past the end,
    // such as 5000 of 1000, stops at the total.
    EXPECT_EQ(dialog.ScalePos(999), 999);
    EXPECT_EQ(dialog.ScalePos(5000), 1000);

    // Counts beyond 32 bits are shown whole.
    dialog.SetTotal(6'000'000'000LL);
    dialog.SetProgress(3'000'000'000LL, 6'000'000'000LL);
    EXPECT_EQ(Bar(), 16383);
    EXPECT_EQ(Bytes(), "3000000000 bytes of 6000000000");
}

// A total of 0 or -1 is unknown: the bar stays at 0 until a later report gives the total.
TEST_F(TransferDlgTest, LearnsALateTotal)
{
    for (const std::int64_t unknown : {0LL, -1LL}) {
        dialog.SetTotal(unknown);
        dialog.SetProgress(100, unknown);
        EXPECT_EQ(Bar(), 0);
        EXPECT_EQ(Bytes(), "100 bytes transfered");
    }
    // No SetTotal comes before this report, so the total of 1000 is taken from the report itself
    // and the bar then counts single bytes.
    dialog.SetProgress(200, 1000);
    EXPECT_EQ(dialog.Total(), 1000);
    EXPECT_EQ(Bar(), 200);
    EXPECT_EQ(Bytes(), "200 bytes of 1000");
}

TEST_F(TransferDlgTest, CancelRaisesTheFlagAndKeepsTheDialog)
{
    test::Click(dialog.GetSafeHwnd(), ui::IDCANCEL);
    // The second click shows that the dialog also stays open when it is already cancelled.
    test::Click(dialog.GetSafeHwnd(), ui::IDCANCEL);
    EXPECT_TRUE(dialog.IsCancelled());
    EXPECT_TRUE(dialog.GetSafeHwnd()->isVisible());
}

TEST_F(TransferDlgTest, LongPathShownWithItsFileName)
{
    std::string name =
        "/pub/mirrors/distributions/some/very/deep/folder/structure/that/goes/on/"
        "archive-2026-12-26.tar.gz";
    // The name is passed by reference and comes back shortened, equal to the text in the control.
    dialog.SetFileName(name);
    EXPECT_NE(name.find("..."), std::string::npos);
    EXPECT_TRUE(name.ends_with("/archive-2026-12-26.tar.gz"));
    EXPECT_EQ(dialog.GetDlgItem<ui::StaticText>(kTransferFileNameId)->GetWindowText(), name);
}

TEST_F(TransferDlgTest, SavesAPicture)
{
    // A folder already set in the environment takes precedence.
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    std::string name = "/pub/linux/kernel/v6.x/linux-6.12.tar.xz";
    dialog.SetFileName(name);
    // This is 62.5 percent of the total, so the bar is partly filled in the picture.
    dialog.SetProgress(91'750'400, 146'800'640);
    // Picks a definite frame instead of whichever one the running animation has reached.
    dialog.GetDlgItem<ui::Animation>(kTransferAnimationId)->Seek(5);
    // Lets pending paint events run before the picture is taken.
    QApplication::processEvents();
    EXPECT_FALSE(ui::SaveShot(dialog.GetSafeHwnd(), "transfer-progress").empty());
}

}  // namespace
}  // namespace zl::browser
