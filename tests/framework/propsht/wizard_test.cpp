/*
 * Drives wizards through scripted button clicks and checks page order, button states, saved fields
 * and the profile setting behind the check box. Most tests use one page class that appends its id
 * to a log whenever it is shown, so the log gives the path taken through the wizard. The fixture
 * sets up the application, the side picture and the profile before any wizard opens. The last test
 * works on the plain property sheet in wizard mode, because it changes the list of pages while the
 * sheet runs.
 */
#include "framework/propsht/wizard_page.h"
#include "framework/propsht/wizard_sheet.h"
#include "platform/app/app_context.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/bitmaps.h"
#include "platform/ui/services/screenshot.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>

#include <string>
#include <vector>

namespace zl::fw {
namespace {

using namespace zl::ui;

constexpr unsigned kPicture = 157;
constexpr int kUrl = 1041;

void BuildUrlPage(QWidget* page)
{
    DialogBuilder b(page, "FTP Wizard");
    b.Text(0, "Enter the URL of the file/site:");
    b.Edit(kUrl);
    b.Text(0, "Type the address as ftp://host/folder; the wizard opens the site for you.");
    b.Stretch();
}

void BuildPortPage(QWidget* page)
{
    DialogBuilder b(page, "Port");
    // The port field has id 1042, one above the URL field, so a page built here must have its
    // number flag set.
    b.Edit(kUrl + 1, "Port:");
    b.Stretch();
}

QPixmap Picture()
{
    QPixmap picture(120, 200);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 0, 200);
    gradient.setColorAt(0, QColor(0, 96, 160));
    gradient.setColorAt(1, QColor(0, 160, 140));
    painter.fillRect(picture.rect(), gradient);
    painter.setPen(QPen(Qt::white, 3));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPoint(60, 90), 34, 34);
    painter.drawLine(26, 90, 94, 90);
    painter.drawEllipse(QPoint(60, 90), 14, 34);
    return picture;
}

class Page : public CWizardPage {
public:
    // The log is borrowed, not owned, and must outlive the page. In these tests it is a fixture
    // member, which lives longer than the pages in the test body.
    Page(unsigned id, zl::DialogTemplate build, std::vector<std::string>* log)
        : CWizardPage(kPicture, 0x808000, build, id), m_log(log)
    {
    }
    // Logged on each showing, including a return by Back, and before the base class does its work.
    bool OnSetActive() override
    {
        m_log->push_back("show " + std::to_string(m_nTemplateId));
        return CWizardPage::OnSetActive();
    }
    // Validation is not done here; this merely names the jump target, if there is one, and lets
    // Next go ahead.
    bool OnWizardNext() override
    {
        if (jumpTo != 0)
            SetNextPage(jumpTo);
        return true;
    }
    void DoDataExchange(DataExchange* dx) override
    {
        CWizardPage::DoDataExchange(dx);
        // The flag has to match the builder, as each builder creates just one of the two edits.
        if (number)
            DDX_Text(dx, kUrl + 1, port);
        else
            DDX_Text(dx, kUrl, url);
    }
    // 0 means no jump, and Next then follows the order in which the pages were added.
    unsigned jumpTo = 0;
    bool number = false;
    unsigned port = 21;
    std::string url;

private:
    std::vector<std::string>* m_log;
};

class WizardTest : public testing::Test {
protected:
    void SetUp() override
    {
        // A QPixmap needs the application object, so this has to come before Picture().
        zl::test::qtApp();
        RegisterBitmap(nullptr, kPicture, Picture());
        zl::appContext().SetRegistryKey("Quillon\\Zephline\\CurrentVersion");
        // Reset for each test, because the check box test writes this same entry and its value
        // must not carry over.
        zl::appContext().WriteProfileInt("Settings", "Wizard", 1);
    }
    static QPushButton* Button(QDialog* sheet, int id)
    {
        return findControl<QPushButton>(sheet, id);
    }
    zl::test::FakeMessageBoxes boxes;
    zl::test::ModalScript script;
    std::vector<std::string> log;
};

TEST_F(WizardTest, OnePageShowsFinishOnly)
{
    Page page(147, BuildUrlPage, &log);
    CWizardSheet wizard;
    wizard.AddPage(&page);
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    script.Then([](QDialog* window) {
        // A single page is first and last at once: there is nothing to go back to, and Finish
        // takes the place of Next.
        EXPECT_FALSE(Button(window, ID_WIZBACK)->isEnabled());
        EXPECT_FALSE(Button(window, ID_WIZNEXT)->isVisible());
        EXPECT_TRUE(Button(window, ID_WIZFINISH)->isVisible());
        EXPECT_TRUE(Button(window, ID_WIZFINISH)->isEnabled());
        zl::test::Type(findControl<Edit>(window, kUrl), "ftp://localhost/pub");
        EXPECT_FALSE(SaveShot(window, "wizard").empty());
        zl::test::Click(window, ID_WIZFINISH);
    });
    EXPECT_EQ(wizard.DoModal(), 1);
    EXPECT_EQ(page.url, "ftp://localhost/pub");
    EXPECT_TRUE(page.m_bFirst);
    EXPECT_TRUE(page.m_bLast);
}

// Next from the first page jumps over the second; Back from there returns to the page that
// jumped, and a later Back takes the sheet's own way.
TEST_F(WizardTest, BackAfterAJumpReturnsToThePageThatJumped)
{
    Page first(100, BuildUrlPage, &log);
    Page second(200, BuildUrlPage, &log);
    Page third(300, BuildUrlPage, &log);
    // Set before the wizard runs, so the first Next goes from 100 straight to 300 and page 200
    // never enters the log.
    first.jumpTo = 300;
    CWizardSheet wizard;
    wizard.AddPage(&first);
    wizard.AddPage(&second);
    wizard.AddPage(&third);
    script.Then([](QDialog* window) {
        EXPECT_FALSE(Button(window, ID_WIZBACK)->isEnabled());
        zl::test::Click(window, ID_WIZNEXT);
        EXPECT_TRUE(Button(window, ID_WIZFINISH)->isVisible());
        zl::test::Click(window, ID_WIZBACK);
        zl::test::Click(window, IDCANCEL);
    });
    EXPECT_EQ(wizard.DoModal(), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"show 100", "show 300", "show 100"}));
    // The page jumped to keeps the id of the page that jumped, even after Back has used it.
    EXPECT_EQ(third.m_nBackPage, 100U);
}

TEST_F(WizardTest, CheckBoxFollowsTheProfile)
{
    // The check box shows the opposite of the stored value: 0 gives a checked box, and unchecking
    // it before Finish stores 1.
    zl::appContext().WriteProfileInt("Settings", "Wizard", 0);
    Page page(147, BuildUrlPage, &log);
    CWizardSheet wizard;
    wizard.AddPage(&page);
    script.Then([](QDialog* window) {
        auto* box = findControl<CheckBox>(window, CWizardPage::kCheckBoxId);
        ASSERT_NE(box, nullptr);
        EXPECT_TRUE(box->isChecked());
        zl::test::Click(window, CWizardPage::kCheckBoxId);
        zl::test::Click(window, ID_WIZFINISH);
    });
    EXPECT_EQ(wizard.DoModal(), 1);
    // The default of 99 differs from both valid values, so a missing entry cannot pass for a
    // stored 1.
    EXPECT_EQ(static_cast<int>(zl::appContext().GetProfileInt("Settings", "Wizard", 99)), 1);
}

TEST_F(WizardTest, ValidationFailureOnNextKeepsThePage)
{
    Page first(100, BuildPortPage, &log);
    first.number = true;
    Page second(200, BuildUrlPage, &log);
    CWizardSheet wizard;
    wizard.AddPage(&first);
    wizard.AddPage(&second);
    script.Then([&](QDialog* window) {
        findControl<Edit>(window, kUrl + 1)->SetWindowText("x");
        boxes.Expect("positive integer", IDOK);
        zl::test::Click(window, ID_WIZNEXT);
        // Still one entry: the failed check stopped Next before another page was shown.
        EXPECT_EQ(log.size(), 1U);
        findControl<Edit>(window, kUrl + 1)->SetWindowText("2121");
        zl::test::Click(window, ID_WIZNEXT);
        zl::test::Click(window, ID_WIZFINISH);
    });
    EXPECT_EQ(wizard.DoModal(), 1);
    EXPECT_EQ(first.port, 2121U);
    EXPECT_EQ(log.size(), 2U);
}

// Pages inserted and removed while the wizard runs, as a setup-type page does.
class InsertingPage : public PropertyPage {
public:
    InsertingPage(PropertySheet* sheet, PropertyPage* extra)
        : PropertyPage(BuildUrlPage, 1), m_sheet(sheet), m_extra(extra)
    {
    }
    long OnWizardNext() override
    {
        // Inserts only while the extra page is absent, so a second Next would not add it twice.
        // From index 0 it goes in at index 1, ahead of the last page.
        if (m_sheet->GetPageIndex(m_extra) < 0)
            m_sheet->InsertPage(m_sheet->GetActiveIndex() + 1, m_extra);
        // Returning 0 lets the sheet move on to the following page, which by now is the inserted
        // one.
        return 0;
    }

private:
    PropertySheet* m_sheet;
    PropertyPage* m_extra;
};

TEST_F(WizardTest, PagesInsertedAndRemovedWhileRunning)
{
    PropertySheet sheet("", nullptr, PSH_WIZARD);
    PropertyPage extra(BuildPortPage, 2);
    PropertyPage last(BuildUrlPage, 3);
    InsertingPage first(&sheet, &extra);
    sheet.AddPage(&first);
    sheet.AddPage(&last);
    script.Then([&](QDialog* window) {
        zl::test::Click(window, ID_WIZNEXT);
        EXPECT_EQ(sheet.GetActivePage(), &extra);
        EXPECT_EQ(sheet.GetPageCount(), 3);
        // The page being removed is the one on show, so the sheet has to pick another: the page
        // after it becomes active.
        EXPECT_TRUE(sheet.RemovePage(&extra));
        EXPECT_EQ(sheet.GetActivePage(), &last);
        EXPECT_EQ(sheet.GetPageCount(), 2);
        sheet.PressButton(SheetButton::Finish);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
}

}  // namespace
}  // namespace zl::fw
