#include "tests/support/qt_app.h"

#include "platform/ui/services/screenshot.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <string>

namespace zl::test {

namespace {

std::string TestName(const testing::TestInfo& test)
{
    return std::string(test.test_suite_name()) + "." + test.name();
}

// Screenshots carry the name of the test that takes them, so that test programs run side by
// side never overwrite each other's pictures.
class ShotNamePerTest : public testing::EmptyTestEventListener {
public:
    void OnTestStart(const testing::TestInfo& test) override
    {
        ui::SetShotTestName(TestName(test));
    }
};

}  // namespace

QApplication& qtApp()
{
    static int argc = 1;
    static char name[] = "zephline-test";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* made = new QApplication(argc, argv);
        testing::UnitTest::GetInstance()->listeners().Append(new ShotNamePerTest);
        if (const testing::TestInfo* current =
                testing::UnitTest::GetInstance()->current_test_info())
            ui::SetShotTestName(TestName(*current));
        return made;
    }();
    return *app;
}

}  // namespace zl::test
