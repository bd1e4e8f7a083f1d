#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cstdlib>

// Every test program gets a registry store of its own in a folder that goes with it.
int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    QTemporaryDir home;
    if (!home.isValid())
        return 1;
    setenv("ZEPHLINE_REGISTRY", (home.path() + "/registry.db").toUtf8().constData(), 1);
    setenv("XDG_CONFIG_HOME", home.path().toUtf8().constData(), 1);
    return RUN_ALL_TESTS();
}
