#include "platform/ui/data_exchange.h"
#include "platform/ui/dialog.h"
#include "platform/ui/dialog_builder.h"
#include "platform/ui/win_codes.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

namespace zl::ui {
namespace {

enum : int { kName = 1002, kPort = 1033, kAnonymous = 1000, kType = 1008, kHost = 1001,
             kWizard = 1042 };

void BuildSite(QWidget* dialog)
{
    DialogBuilder b(dialog, "New Site");
    DialogBuilder server = b.Group("Server");
    server.Combo(kHost, ComboBox::Style::DropDown, false, "Host:");
    server.Edit(kPort, "Port:");
    b.Edit(kName, "User Name:");
    b.Check(kAnonymous, "Anonymous FTP");
    b.Radios({{kType, "Ascii"}, {kType + 3, "Binary"}});
    b.Buttons({{IDOK, "OK", true}, {IDCANCEL, "Cancel"}, {kWizard, "&Wizard"}});
}

class SiteDialog : public Dialog {
public:
    SiteDialog() : Dialog(BuildSite)
    {
        OnClicked(kWizard, [this] { EndDialog(103); });
    }
    void DoDataExchange(DataExchange* dx) override
    {
        DDX_Text(dx, kName, name);
        DDX_Text(dx, kPort, port);
        DDV_MinMaxUInt(dx, port, 1, 65535);
        DDX_Check(dx, kAnonymous, anonymous);
        DDX_Radio(dx, kType, type);
        DDX_CBString(dx, kHost, host);
    }
    std::string name = "user";
    unsigned port = 21;
    bool anonymous = true;
    int type = 1;
    std::string host;
};

class DialogTest : public testing::Test {
protected:
    void SetUp() override { test::qtApp(); }
    test::FakeMessageBoxes boxes;
    test::ModalScript script;
};

TEST_F(DialogTest, LoadsControlsAndSavesThemOnOk)
{
    SiteDialog dialog;
    script.Then([](QDialog* window) {
        EXPECT_EQ(findControl<Edit>(window, kName)->GetWindowText(), "user");
        EXPECT_EQ(findControl<Edit>(window, kPort)->GetWindowText(), "21");
        EXPECT_TRUE(findControl<CheckBox>(window, kAnonymous)->isChecked());
        EXPECT_TRUE(findControl<RadioButton>(window, kType + 3)->isChecked());
        findControl<Edit>(window, kPort)->SetWindowText("2121");
        test::Click(window, kType);
        test::Type(findControl<ComboBox>(window, kHost), "ftp.example.org");
        test::Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.port, 2121U);
    EXPECT_EQ(dialog.type, 0);
    EXPECT_EQ(dialog.host, "ftp.example.org");
}

// A field that fails validation is reported, gets the focus, and the dialog stays open.
TEST_F(DialogTest, ValidationFailureKeepsTheDialogOpenOnTheField)
{
    SiteDialog dialog;
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "Please enter a positive integer."},
        {"-1", "Please enter a positive integer."},
        {"70000", "Please enter an integer between 1 and 65535."},
        {"", "Please enter a positive integer."},
    };
    script.Then([&](QDialog* window) {
        auto* port = findControl<Edit>(window, kPort);
        for (const auto& [text, message] : cases) {
            port->SetWindowText(text);
            boxes.Expect(message, IDOK);
            test::Click(window, IDOK);
            EXPECT_TRUE(window->isVisible()) << text;
            EXPECT_EQ(window->focusWidget(), port) << text;
        }
        port->SetWindowText(" 990 ");
        test::Click(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.port, 990U);
    ASSERT_EQ(boxes.shown.size(), 4U);
    EXPECT_EQ(boxes.shown[0].type & MB_ICONMASK, MB_ICONEXCLAMATION);
}

TEST_F(DialogTest, EndsWithAnyCodeAndEscapeCancels)
{
    SiteDialog dialog;
    script.Then([](QDialog* window) { test::Click(window, kWizard); });
    EXPECT_EQ(dialog.DoModal(), 103);
    script.Then([](QDialog* window) { QTest::keyClick(window, Qt::Key_Escape); });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
}

TEST_F(DialogTest, MissingTemplateFailsTheRun)
{
    Dialog dialog(4711);
    EXPECT_EQ(dialog.DoModal(), -1);
}

}  // namespace
}  // namespace zl::ui
