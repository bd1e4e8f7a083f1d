#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/screenshot.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <string>
#include <vector>

namespace {

using namespace zl::ui;

enum : int { kName = 1001, kCompany = 1002, kOther = 1003 };

void BuildNamePage(QWidget* page)
{
    DialogBuilder b(page, "User");
    b.Text(0, "Type your name:");
    b.Edit(kName, "Name:");
    b.Edit(kCompany, "Company:");
}

// A wizard page that offers `flags` when shown; with `needsName`, Next only once a name is
// typed, as a setup page does.
class StepPage : public PropertyPage {
public:
    explicit StepPage(unsigned flags, bool needsName = false)
        : PropertyPage(BuildNamePage), m_flags(flags), m_needsName(needsName)
    {
    }
    bool OnInitDialog() override
    {
        if (m_needsName) {
            QObject::connect(
                GetDlgItem<Edit>(kName), &QLineEdit::textChanged, GetSafeHwnd(),
                [this](const QString& text) {
                    GetSheet()->SetWizardButtons(PSWIZB_BACK | (text.isEmpty() ? 0 : PSWIZB_NEXT));
                });
        }
        return PropertyPage::OnInitDialog();
    }
    bool OnSetActive() override
    {
        GetSheet()->SetWizardButtons(m_needsName ? PSWIZB_BACK : m_flags);
        return true;
    }
    bool OnWizardFinish() override
    {
        finished = true;
        return true;
    }
    bool finished = false;

private:
    unsigned m_flags;
    bool m_needsName;
};

// The key goes where the user's keys go: to the focused control.
void Press(QDialog* window, Qt::Key key)
{
    QWidget* target = window->focusWidget() != nullptr ? window->focusWidget() : window;
    QTest::keyClick(target, key);
}

int Id(const QWidget* widget)
{
    return widget != nullptr ? controlId(widget) : -1;
}

class SheetKeyboardTest : public testing::Test {
protected:
    void SetUp() override { zl::test::qtApp(); }
    zl::test::ModalScript script;
};

// Clicking Next onto a page that needs a name: the focus is in the name field, Enter does not
// cancel while Next is disabled, and once the name is typed Enter goes on, then finishes.
TEST_F(SheetKeyboardTest, EnterGoesThroughAWizardWhoseNextWaitsForAName)
{
    StepPage welcome(PSWIZB_NEXT);
    StepPage user(0, true);
    StepPage last(PSWIZB_BACK | PSWIZB_FINISH);
    PropertySheet wizard("Setup", nullptr, PSH_WIZARD);
    wizard.AddPage(&welcome);
    wizard.AddPage(&user);
    wizard.AddPage(&last);
    script.Then([&](QDialog* window) {
        EXPECT_EQ(Id(window->focusWidget()), kName);  // the first page's first field
        zl::test::Click(window, ID_WIZNEXT);
        ASSERT_EQ(wizard.GetActivePage(), &user);
        EXPECT_EQ(Id(window->focusWidget()), kName);
        Press(window, Qt::Key_Return);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(wizard.GetActivePage(), &user);
        zl::test::Type(window->focusWidget(), "Ada");
        SaveShot(window, "wizard_name_typed");
        Press(window, Qt::Key_Return);
        ASSERT_EQ(wizard.GetActivePage(), &last);
        EXPECT_EQ(Id(window->focusWidget()), kName);
        Press(window, Qt::Key_Return);
    });
    EXPECT_EQ(wizard.DoModal(), 1);
    EXPECT_TRUE(last.finished);
}

// A button that had the focus and is then disabled or hidden hands it to the default button,
// or to the page when that cannot take it; never to Cancel, so Enter never cancels.
TEST_F(SheetKeyboardTest, FocusOfAButtonThatGoesNeverFallsOnCancel)
{
    struct Case {
        const char* name;
        int focused;
        unsigned flags;
        int focusAfter;
        bool enterEnds;  // Enter then finishes the wizard
    };
    const std::vector<Case> cases = {
        {"next hidden for finish", ID_WIZNEXT, PSWIZB_BACK | PSWIZB_FINISH, ID_WIZFINISH, true},
        {"next disabled", ID_WIZNEXT, PSWIZB_BACK, kName, false},
        {"next hidden for a disabled finish", ID_WIZNEXT, PSWIZB_BACK | PSWIZB_DISABLEDFINISH,
         kName, false},
        {"back disabled", ID_WIZBACK, PSWIZB_NEXT | PSWIZB_FINISH, ID_WIZFINISH, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StepPage first(PSWIZB_BACK | PSWIZB_NEXT);
        StepPage second(PSWIZB_BACK | PSWIZB_FINISH);
        PropertySheet wizard("Wizard", nullptr, PSH_WIZARD);
        wizard.AddPage(&first);
        wizard.AddPage(&second);
        script.Then([&](QDialog* window) {
            wizard.GetButton(c.focused)->setFocus(Qt::TabFocusReason);
            wizard.SetWizardButtons(c.flags);
            EXPECT_EQ(Id(window->focusWidget()), c.focusAfter);
            Press(window, Qt::Key_Return);
            EXPECT_EQ(window->isVisible(), !c.enterEnds);
            if (window->isVisible())
                window->done(7);
        });
        EXPECT_EQ(wizard.DoModal(), c.enterEnds ? 1 : 7);
    }
}

// Tab visits the page's fields before the sheet's buttons, in both kinds of sheet and on
// pages built after the first.
TEST_F(SheetKeyboardTest, TabVisitsThePageBeforeTheButtons)
{
    StepPage first(PSWIZB_NEXT);
    StepPage second(PSWIZB_BACK | PSWIZB_NEXT);
    PropertySheet wizard("Wizard", nullptr, PSH_WIZARD);
    wizard.AddPage(&first);
    wizard.AddPage(&second);
    auto tabs = [](QDialog* window, int count) {
        std::vector<int> ids;
        for (int i = 0; i < count; ++i) {
            Press(window, Qt::Key_Tab);
            ids.push_back(Id(window->focusWidget()));
        }
        return ids;
    };
    script.Then([&](QDialog* window) {
        zl::test::Click(window, ID_WIZNEXT);
        zl::test::Click(window, ID_WIZBACK);
        zl::test::Click(window, ID_WIZNEXT);
        EXPECT_EQ(Id(window->focusWidget()), kName);
        // Back, Next, then Cancel; the finish button is hidden.
        EXPECT_EQ(tabs(window, 4), (std::vector<int>{kCompany, ID_WIZBACK, ID_WIZNEXT, IDCANCEL}));
        zl::test::Click(window, IDCANCEL);
    });
    EXPECT_EQ(wizard.DoModal(), 0);

    StepPage page(0);
    PropertySheet sheet("Properties", nullptr, PSH_NOAPPLYNOW);
    sheet.AddPage(&page);
    script.Then([&](QDialog* window) {
        EXPECT_EQ(Id(window->focusWidget()), kName);
        EXPECT_EQ(tabs(window, 3), (std::vector<int>{kCompany, IDOK, IDCANCEL}));
        // Enter on the focused Cancel still presses the default OK.
        Press(window, Qt::Key_Return);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
}

// Ctrl+PageDown and Ctrl+PageUp turn a sheet's tabs from inside a page, round the ends; the
// focus goes into the page turned to.
TEST_F(SheetKeyboardTest, CtrlPageDownAndUpTurnTheTabs)
{
    StepPage first(0);
    StepPage second(0);
    PropertySheet sheet("Properties", nullptr, PSH_NOAPPLYNOW);
    sheet.AddPage(&first);
    sheet.AddPage(&second);
    std::vector<int> shown;
    script.Then([&](QDialog* window) {
        for (Qt::Key key : {Qt::Key_PageDown, Qt::Key_PageDown, Qt::Key_PageUp}) {
            QTest::keyClick(window->focusWidget(), key, Qt::ControlModifier);
            shown.push_back(sheet.GetActiveIndex());
        }
        zl::test::Click(window, IDCANCEL);
    });
    EXPECT_EQ(sheet.DoModal(), 0);
    EXPECT_EQ(shown, (std::vector<int>{1, 0, 1}));
}

}  // namespace
