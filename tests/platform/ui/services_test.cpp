/*
 * These tests check the UI services from both sides: the scripted fakes that stand in for them,
 * and the Linux implementations behind message boxes, screenshots, filters and help. Where a fake
 * is installed, the free functions reach it and the test reads its records. Where the real message
 * box is wanted, no fake is made and a modal observer presses keys or buttons from inside the
 * modal run. Observer, environment variable and help service are process-wide, so a test that
 * changes one puts it back before it ends.
 */
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/modal_run.h"
#include "platform/ui/services/file_dialog.h"
#include "platform/ui/services/help_service.h"
#include "platform/ui/services/message_box.h"
#include "platform/ui/services/screenshot.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace zl::ui {
namespace {

class ServicesTest : public testing::Test {
protected:
    void SetUp() override { test::qtApp(); }
};

TEST_F(ServicesTest, ScriptedBoxAnswersAndBeeps)
{
    test::FakeMessageBoxes boxes;
    boxes.Expect("Delete", IDNO);
    // The fake's constructor has already installed it, so this call ends in its Show(), which
    // matches "Delete" against the text and hands back IDNO.
    EXPECT_EQ(AfxMessageBox("Delete the file?", MB_YESNO | MB_ICONQUESTION), IDNO);
    ASSERT_EQ(boxes.beeps.size(), 1U);
    EXPECT_EQ(boxes.beeps[0], MB_ICONQUESTION);
}

TEST_F(ServicesTest, BoxThatNobodyScriptedFailsTheTest)
{
    // The macro wants exactly one nonfatal failure holding this text. The fake's complaint is that
    // one, so the inner check for IDCANCEL has to pass, and the fake has to live and die inside
    // the block.
    EXPECT_NONFATAL_FAILURE(
        {
            test::FakeMessageBoxes boxes;
            EXPECT_EQ(MessageBox(nullptr, "Surprise", "Caption", MB_OKCANCEL), IDCANCEL);
        },
        "unexpected message box");
}

// The Linux box maps the MB_ buttons to Qt's and the click back to the ID result.
TEST_F(ServicesTest, LinuxBoxMapsButtonsAndResults)
{
    struct Case {
        unsigned type;
        QMessageBox::StandardButton press;
        int result;
    };
    const Case cases[] = {
        {MB_YESNO, QMessageBox::Yes, IDYES},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, QMessageBox::Cancel, IDCANCEL},
        {MB_OK, QMessageBox::Ok, IDOK},
        {MB_RETRYCANCEL, QMessageBox::Retry, IDRETRY},
    };
    for (const Case& c : cases) {
        std::size_t buttons = 0;
        // The lambda holds references to `c` and `buttons`, which end with the loop pass. Each
        // pass therefore installs its own observer, and the last one is removed after the loop.
        SetModalObserver([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            buttons = box->buttons().size();
            box->button(c.press)->click();
        });
        EXPECT_EQ(MessageBox(nullptr, "text", "caption", c.type), c.result);
        // The mask drops modifiers such as MB_DEFBUTTON3, so the second case still counts as
        // MB_YESNOCANCEL and expects three buttons; MB_OK expects one and the rest two.
        EXPECT_EQ(buttons, c.type == MB_OK                            ? 1U
                           : (c.type & MB_TYPEMASK) == MB_YESNOCANCEL ? 3U
                                                                      : 2U);
    }
    SetModalObserver({});
}

// Esc answers Cancel where the box has one and OK on a lone OK; a box without Cancel ignores
// it, as Win32's boxes do, and waits for a real answer.
TEST_F(ServicesTest, EscapeAnswersOnlyWhereTheBoxHasCancel)
{
    struct Case {
        unsigned type;
        // Only zero or not matters to the check of `stayedOpen`; the ID that comes back is
        // compared with `result`.
        int onEscape;  // 0: ignored
        // NoButton where Esc ends the box, since no button is pressed then.
        QMessageBox::StandardButton thenPress;
        int result;
    };
    const Case cases[] = {
        {MB_OK, IDOK, QMessageBox::NoButton, IDOK},
        {MB_OKCANCEL, IDCANCEL, QMessageBox::NoButton, IDCANCEL},
        {MB_YESNOCANCEL, IDCANCEL, QMessageBox::NoButton, IDCANCEL},
        {MB_RETRYCANCEL, IDCANCEL, QMessageBox::NoButton, IDCANCEL},
        {MB_YESNO, 0, QMessageBox::Yes, IDYES},
        {MB_ABORTRETRYIGNORE, 0, QMessageBox::Retry, IDRETRY},
    };
    for (const Case& c : cases) {
        bool stayedOpen = false;
        SetModalObserver([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            QTest::keyClick(box, Qt::Key_Escape);
            // Closing the window is tried after Esc, so a box counts as staying open only if it
            // withstood both. MB_YESNO does, and is then ended by its Yes button; without that
            // press the modal run would not return.
            box->close();
            stayedOpen = box->isVisible();
            if (stayedOpen)
                box->button(c.thenPress)->click();
        });
        EXPECT_EQ(MessageBox(nullptr, "text", "caption", c.type), c.result) << c.type;
        EXPECT_EQ(stayedOpen, c.onEscape == 0) << c.type;
    }
    SetModalObserver({});
}

// Pictures carry the test's name, so that tests run side by side keep their own.
TEST_F(ServicesTest, ShotsAreNamedAfterTheTest)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // An unset variable and an empty one both read as empty here, and both are unset again
    // afterwards.
    const QByteArray previous = qgetenv("ZEPHLINE_SHOTS");
    qputenv("ZEPHLINE_SHOTS", folder.path().toUtf8());
    QWidget window;
    window.setWindowTitle("Options");
    window.resize(40, 30);
    SaveShotIfWanted(&window);
    // The same window title a second time must not overwrite the first picture: it gets the suffix
    // "-2".
    SaveShotIfWanted(&window);
    const std::string named = SaveShot(&window, "sheet");
    if (previous.isEmpty())
        qunsetenv("ZEPHLINE_SHOTS");
    else
        qputenv("ZEPHLINE_SHOTS", previous);
    // Sorted by name, "Options-2.png" comes before "Options.png" because '-' sorts before '.'.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files, QDir::Name),
              (QStringList{"ServicesTest_ShotsAreNamedAfterTheTest-Options-2.png",
                           "ServicesTest_ShotsAreNamedAfterTheTest-Options.png",
                           "ServicesTest_ShotsAreNamedAfterTheTest-sheet.png"}));
    EXPECT_EQ(QFileInfo(QString::fromStdString(named)).fileName(),
              "ServicesTest_ShotsAreNamedAfterTheTest-sheet.png");
}

TEST_F(ServicesTest, FileDialogsAreScripted)
{
    test::FakeFileDialogs dialogs;
    dialogs.Expect({true, {"/tmp/a.txt", "/tmp/b.txt"}, 1});
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.multiple = true;
    request.filter = "Text Files (*.txt)|*.txt||";
    // FileDialogs() yields the installed service, here the fake, which stores the request and
    // returns the scripted answer with its two paths.
    const FileDialogResult result = FileDialogs().Run(request);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.paths.size(), 2U);
    ASSERT_EQ(dialogs.requests.size(), 1U);
    EXPECT_TRUE(dialogs.requests[0].multiple);
}

TEST_F(ServicesTest, MfcFiltersBecomeQtFilters)
{
    // Description and patterns alternate between bars. A description that already shows its
    // pattern stays as it is; "Sites" gets "(*.ftp *.site)" added, with the semicolon turned into
    // a blank.
    EXPECT_EQ(QtFilters("Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"),
              (std::vector<std::string>{"Text Files (*.txt)", "All Files (*.*)"}));
    EXPECT_EQ(QtFilters("Sites|*.ftp;*.site||"),
              (std::vector<std::string>{"Sites (*.ftp *.site)"}));
    EXPECT_TRUE(QtFilters("").empty());
}

TEST_F(ServicesTest, LinuxHelpSaysThatItHasNoContents)
{
    // With no service installed, WinHelp gives the platform's own answer, a message box. The
    // former service is kept for the last line to restore.
    HelpService* installed = SetHelpService(nullptr);
    test::FakeMessageBoxes boxes;
    boxes.Expect(kNoHelpContents, IDOK);
    boxes.Expect(kNoHelpContents, IDOK);
    EXPECT_FALSE(WinHelp(nullptr, "haulmark.hlp", HELP_FINDER, 0));
    EXPECT_FALSE(WinHelp(nullptr, "haulmark.hlp", HELP_CONTENTS, 0));
    EXPECT_TRUE(boxes.AllUsed());
    // Both scripted boxes are used up by now, so a box shown for HELP_QUIT would fail the test as
    // unexpected.
    EXPECT_TRUE(WinHelp(nullptr, "haulmark.hlp", HELP_QUIT, 0));
    SetHelpService(installed);
}

}  // namespace
}  // namespace zl::ui
