/*
 * Property sheets and wizards of the Vrel classes are run here with pages that count how often
 * they are loaded and saved. A test builds its sheet, queues a step in the modal script and calls
 * DoModal(); the step then works the open window and must close it, after which the counters and
 * the page order are checked. One test opens no window and covers the run-time classes, which
 * create pages by name and answer questions of kind.
 */
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/vrel_property_page.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"
#include "platform/ui/dialogs/vrel_wizard_page.h"
#include "platform/ui/dialogs/vrel_wizard_sheet.h"
#include "platform/ui/services/bitmaps.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace zl::ui;

enum : int { kName = 1001, kPicture = 1002 };
constexpr unsigned kBitmap = 300;

void BuildPage(QWidget* page)
{
    DialogBuilder b(page, "Page");
    b.Edit(kName, "Name:");
}

void BuildWizardPage(QWidget* page)
{
    DialogBuilder b(page, "Step");
    b.Text(kPicture, "");
    b.Edit(kName, "Name:");
}

// A page that counts its loads and saves.
class CountingPage : public CVrelPropertyPage {
public:
    // The default name lets the factory in RuntimeClass() make a page without arguments.
    explicit CountingPage(std::string name = "page")
        : CVrelPropertyPage(BuildPage, 0), name(std::move(name))
    {
    }
    bool OnInitDialog() override
    {
        // Goes up each time a window is built for the page, so a second DoModal() on the same
        // sheet counts again.
        ++loads;
        return CVrelPropertyPage::OnInitDialog();
    }
    void UpdatePageData() override { ++saves; }

    static const VrelRuntimeClass& RuntimeClass()
    {
        // Built on first use, so it is complete even when `registration` below asks for it during
        // static initialization. The pointer to the base's class forms the chain that IsKindOf()
        // needs to see a CountingPage as a CVrelPropertyPage.
        static const VrelRuntimeClass cls{"CountingPage", &CVrelPropertyPage::RuntimeClass(),
                                          []() -> CVrelPropertyPage* { return new CountingPage; }};
        return cls;
    }
    const VrelRuntimeClass& GetRuntimeClass() const override { return RuntimeClass(); }

    std::string name;
    int loads = 0;
    int saves = 0;
};

// Nothing refers to this object by name: its construction before the tests run is what lets
// FromName() find "CountingPage".
const VrelClassRegistration registration{CountingPage::RuntimeClass()};

class VrelPagesTest : public testing::Test {
protected:
    void SetUp() override { zl::test::qtApp(); }
    // A new script for each test; its destructor fails the test if a queued step never ran.
    zl::test::ModalScript script;
};

std::vector<std::string> Names(const PropertySheet& sheet)
{
    std::vector<std::string> names;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        names.push_back(static_cast<CountingPage*>(sheet.GetPage(i))->name);
    // The cast is unchecked, so this is only for sheets whose pages are all CountingPages.
    return names;
}

TEST_F(VrelPagesTest, AcceptSavesEveryPageThatWasShownAndNoOther)
{
    CountingPage shown("a");
    CountingPage visited("b");
    CountingPage never("c");
    CVrelPropertySheet sheet("Dialing Properties");
    sheet.AddPage(&shown);
    sheet.AddPage(&visited);
    sheet.AddPage(&never);
    script.Then([&](QDialog* window) {
        // Page 0 is shown on opening, so this visit makes "b" the second page to load. Going back
        // to "a" must not load it again, which is why its count stays at 1, and "c" is never
        // reached.
        sheet.SetActivePage(1);
        sheet.SetActivePage(0);
        zl::test::Click(window, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_EQ(shown.loads, 1);
    EXPECT_EQ(shown.saves, 1);  // never marked modified, saved all the same
    EXPECT_EQ(visited.saves, 1);
    EXPECT_EQ(never.loads, 0);
    EXPECT_EQ(never.saves, 0);

    // The same sheet and pages run a second time; Cancel must leave the save count of the first
    // run as it was.
    script.Then([](QDialog* window) { zl::test::Click(window, IDCANCEL); });
    EXPECT_EQ(sheet.DoModal(), 0);
    EXPECT_EQ(shown.loads, 2);  // a new window loads afresh
    EXPECT_EQ(shown.saves, 1);
}

TEST_F(VrelPagesTest, PagesInsertedAndRemovedWithAndWithoutTheWindow)
{
    CountingPage a("a"), b("b"), c("c"), d("d");
    CVrelPropertySheet sheet("Sheet");
    sheet.AddPage(&a);
    sheet.AddPage(&c);
    EXPECT_TRUE(sheet.InsertPage(1, &b));
    // Index 5 lies past the end of three pages, so the call is refused and `d` stays free to be
    // inserted later.
    EXPECT_FALSE(sheet.InsertPage(5, &d));
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_TRUE(sheet.RemovePage(&a));
    EXPECT_EQ(Names(sheet), (std::vector<std::string>{"b", "c"}));

    script.Then([&](QDialog* window) {
        auto* tabs = window->findChild<QTabWidget*>();
        sheet.InsertPage(0, &d);
        EXPECT_EQ(tabs->count(), 3);
        // Inserting in front moves `b` from index 1 - 1 = 0 to index 1, yet it has to remain the
        // active page.
        EXPECT_EQ(sheet.GetActivePage(), &b);
        EXPECT_TRUE(sheet.RemovePage(&b));  // the shown page hands over to a neighbour
        EXPECT_EQ(tabs->count(), 2);
        // The page's window is gone as soon as RemovePage() returns, not only when the sheet
        // closes.
        EXPECT_EQ(b.GetSafeHwnd(), nullptr);
        EXPECT_EQ(Names(sheet), (std::vector<std::string>{"d", "c"}));
        zl::test::Click(window, IDOK);
    });
    EXPECT_EQ(sheet.DoModal(), 1);
    EXPECT_EQ(b.saves, 0);  // removed before the sheet was accepted
    // Accepting saves only pages that were shown, so this also proves that `c` took over when `b`
    // was removed.
    EXPECT_EQ(c.saves, 1);
}

TEST_F(VrelPagesTest, KindTestAndCreationByName)
{
    const VrelRuntimeClass* cls = VrelRuntimeClass::FromName("CountingPage");
    ASSERT_NE(cls, nullptr);
    std::unique_ptr<CVrelPropertyPage> page(cls->CreateObject());
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->IsKindOf(CountingPage::RuntimeClass()));
    EXPECT_TRUE(page->IsKindOf(CVrelPropertyPage::RuntimeClass()));
    EXPECT_FALSE(page->IsKindOf(CVrelWizardPage::RuntimeClass()));
    // VrelPageCast gives null when the page is not of the wanted kind, as the next check shows for
    // a wizard page.
    EXPECT_NE(VrelPageCast<CountingPage>(page.get()), nullptr);
    EXPECT_EQ(VrelPageCast<CVrelWizardPage>(page.get()), nullptr);
    EXPECT_EQ(VrelRuntimeClass::FromName("NoSuchPage"), nullptr);
    // The base class is known by its run-time class but makes no objects through it, so callers
    // have to expect null.
    EXPECT_EQ(CVrelPropertyPage::RuntimeClass().CreateObject(), nullptr);
}

TEST_F(VrelPagesTest, WizardPageShowsItsPictureAndTheButtonsOfItsPlace)
{
    QPixmap bitmap(16, 16);
    bitmap.fill(Qt::blue);
    // Module and number must match what `first` is given below, or its picture stays empty. `last`
    // is given 0 for the bitmap and shows none.
    RegisterBitmap(nullptr, kBitmap, bitmap);
    CVrelWizardPage first(BuildWizardPage, 1, nullptr, kBitmap, kPicture);
    CVrelWizardPage last(BuildWizardPage, 2, nullptr, 0, kPicture);
    CVrelWizardSheet wizard("Install New Modem");
    wizard.AddPage(&first);
    wizard.AddPage(&last);
    script.Then([&](QDialog* window) {
        EXPECT_FALSE(first.GetDlgItem<QLabel>(kPicture)->pixmap().isNull());
        EXPECT_FALSE(wizard.GetButton(ID_WIZBACK)->isEnabled());
        zl::test::Click(window, ID_WIZNEXT);
        // Looked up only after Next, once the second page has been shown and its controls exist.
        EXPECT_TRUE(last.GetDlgItem<QLabel>(kPicture)->pixmap().isNull());
        EXPECT_TRUE(wizard.GetButton(ID_WIZBACK)->isEnabled());
        EXPECT_TRUE(wizard.GetButton(ID_WIZFINISH)->isVisible());
        zl::test::Click(window, ID_WIZFINISH);
    });
    EXPECT_EQ(wizard.DoModal(), 1);
}

}  // namespace
