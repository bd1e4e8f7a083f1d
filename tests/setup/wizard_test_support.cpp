/*
 * Gives each wizard test its own surroundings and undoes them afterwards. Set-up points
 * process-wide state (two environment variables, the scan roots, the setup record) at a temporary
 * folder, and tear-down puts the variables back; the helpers in between drive the one sheet.
 */
#include "tests/setup/wizard_test_support.h"

#include "setup/reg_values.h"
#include "setup/scan_roots.h"
#include "setup/setup_info.h"
#include "tests/support/qt_app.h"

#include "platform/ui/services/screenshot.h"

#include <QDir>
#include <QTest>

#include <cstdlib>

namespace zl::setup {

void WizardTest::SetUp()
{
    zl::test::qtApp();
    ASSERT_TRUE(temp.isValid());
    // Read before the qputenv calls below overwrite them, since TearDown restores from these
    // copies.
    m_dataHome = qgetenv("XDG_DATA_HOME");
    m_home = qgetenv("HOME");
    const QString data = temp.filePath("data");
    QDir().mkpath(data);
    qputenv("XDG_DATA_HOME", data.toUtf8());
    qputenv("HOME", temp.path().toUtf8());
    emptyFolder = temp.filePath("nothing-here").toStdString();
    QDir().mkpath(QString::fromStdString(emptyFolder));
    SetScanRoots({emptyFolder});
    SetTcpIpInstalled(true);
    setupInfo() = InitialSetupInfo();
}

void WizardTest::TearDown()
{
    SetScanRoots({});
    SetTcpIpInstalled(true);
    qputenv("XDG_DATA_HOME", m_dataHome);
    qputenv("HOME", m_home);
    // A scripted answer left unused fails the test: an expected dialog or box never came up.
    EXPECT_TRUE(script.AllUsed());
    EXPECT_TRUE(boxes.AllUsed());
}

void WizardTest::Press(int id)
{
    zl::test::Click(sheet.GetSafeHwnd(), id);
}

QWidget* WizardTest::PageWindow()
{
    return sheet.GetPageWindow(sheet.GetActivePage());
}

void WizardTest::Shot(const std::string& name)
{
    zl::ui::SaveShot(sheet.GetSafeHwnd(), name);
}

bool WizardTest::WaitUntil(const std::function<bool()>& done)
{
    // Returns as soon as `done` holds, after 10000 ms at the latest.
    return QTest::qWaitFor(done, 10000);
}

}  // namespace zl::setup
