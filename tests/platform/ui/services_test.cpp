#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/modal_run.h"
#include "platform/ui/win_codes.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMessageBox>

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
    EXPECT_EQ(AfxMessageBox("Delete the file?", MB_YESNO | MB_ICONQUESTION), IDNO);
    ASSERT_EQ(boxes.beeps.size(), 1U);
    EXPECT_EQ(boxes.beeps[0], MB_ICONQUESTION);
}

TEST_F(ServicesTest, BoxThatNobodyScriptedFailsTheTest)
{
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
        SetModalObserver([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            ASSERT_NE(box, nullptr);
            buttons = box->buttons().size();
            box->button(c.press)->click();
        });
        EXPECT_EQ(MessageBox(nullptr, "text", "caption", c.type), c.result);
        EXPECT_EQ(buttons, c.type == MB_OK ? 1U : (c.type & MB_TYPEMASK) == MB_YESNOCANCEL ? 3U : 2U);
    }
    SetModalObserver({});
}

TEST_F(ServicesTest, FileDialogsAreScripted)
{
    test::FakeFileDialogs dialogs;
    dialogs.Expect({true, {"/tmp/a.txt", "/tmp/b.txt"}, 1});
    FileDialogRequest request;
    request.kind = FileDialogRequest::Kind::Open;
    request.multiple = true;
    request.filter = "Text Files (*.txt)|*.txt||";
    const FileDialogResult result = FileDialogs().Run(request);
    EXPECT_TRUE(result.accepted);
    EXPECT_EQ(result.paths.size(), 2U);
    ASSERT_EQ(dialogs.requests.size(), 1U);
    EXPECT_TRUE(dialogs.requests[0].multiple);
}

TEST_F(ServicesTest, MfcFiltersBecomeQtFilters)
{
    EXPECT_EQ(QtFilters("Text Files (*.txt)|*.txt|All Files (*.*)|*.*||"),
              (std::vector<std::string>{"Text Files (*.txt)", "All Files (*.*)"}));
    EXPECT_EQ(QtFilters("Sites|*.ftp;*.site||"), (std::vector<std::string>{"Sites (*.ftp *.site)"}));
    EXPECT_TRUE(QtFilters("").empty());
}

}  // namespace
}  // namespace zl::ui
