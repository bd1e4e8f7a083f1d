#include "platform/app/app_context.h"
#include "platform/event/message_pump.h"
#include "platform/registry/registry.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>
#include <string>

namespace {

// Every test starts on a registry store of its own and a new application context, so that tests
// never see each other's state, whether ctest runs them one by one or a developer runs a whole
// test program.
class FreshStatePerTest : public testing::EmptyTestEventListener {
public:
    explicit FreshStatePerTest(QString folder) : m_folder(std::move(folder)) {}

    void OnTestStart(const testing::TestInfo&) override
    {
        zl::reg::CloseStore();
        const QString path = m_folder + "/registry-" + QString::number(++m_count) + ".db";
        setenv("ZEPHLINE_REGISTRY", path.toUtf8().constData(), 1);
        zl::appContext() = zl::AppContext();
        // A quit an earlier test left pending would end this one's first pump: the main loop
        // takes it now, as it would have in the program.
        if (zl::IsQuitPending())
            (void)zl::RunMessageLoop();
    }

private:
    QString m_folder;
    int m_count = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    // Whatever a test puts in the user's home (the suite's folders, the trash, downloads) goes
    // into this one.
    setenv("HOME", home.path().toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", home.path().toUtf8().constData(), 1);
    // Programs register themselves with the desktop at every start: in tests, into this home.
    setenv("XDG_DATA_HOME", (home.path() + "/data").toUtf8().constData(), 1);
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStatePerTest(home.path()));
    return RUN_ALL_TESTS();
}
