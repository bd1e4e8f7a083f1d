#pragma once

// What the wizard tests share: a fresh setup record, a menu and data folder of their own, an
// empty folder to scan, scripted message boxes and dialogs, and steps through the wizard.

#include "platform/app/launcher.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/dialogs/vrel_wizard_sheet.h"
#include "tests/platform/ui/fakes/ui_fakes.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>
#include <string>
#include <vector>

class QDialog;

namespace zl::setup {

// Starts nothing, and records what it was asked to start.
class NoLaunches : public zl::Launcher {
public:
    NoLaunches() : m_previous(zl::setLauncher(this)) {}
    ~NoLaunches() override { zl::setLauncher(m_previous); }
    bool Start(const std::string& program, const std::vector<std::string>&) override
    {
        started.push_back(program);
        return true;
    }
    std::vector<std::string> started;

private:
    zl::Launcher* m_previous;
};

class WizardTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The page being shown, as a `Page`; nullptr when it is another kind.
    template <typename Page>
    Page* Shown()
    {
        return dynamic_cast<Page*>(sheet.GetActivePage());
    }
    // Presses one of the wizard's buttons (ID_WIZNEXT, ID_WIZBACK, IDCANCEL, ...).
    void Press(int id);
    // The shown page's window.
    [[nodiscard]] QWidget* PageWindow();
    void Shot(const std::string& name);
    // Lets the event loop run until `done` (at most some seconds); false when it never was.
    [[nodiscard]] static bool WaitUntil(const std::function<bool()>& done);

    QTemporaryDir temp;
    std::string emptyFolder;
    zl::ui::CVrelWizardSheet sheet{"Zephline Setup"};
    zl::test::ModalScript script;
    zl::test::FakeMessageBoxes boxes;
    zl::test::FakeFileDialogs fileDialogs;
    zl::test::FakePopupMenus popups;

private:
    QByteArray m_dataHome;
    QByteArray m_home;
};

}  // namespace zl::setup
