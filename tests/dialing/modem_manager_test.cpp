// Telephony from ModemManager, against a stand-in service on a private bus.

#include "dialing/tapi/modem_manager_telephony.h"
#include "tests/fixtures/spin.h"
#include "tests/support/private_bus.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

using zl::dialing::ModemManagerTelephony;
using zl::dialing::TelephonyModem;

// Follows one service through its life as a client sees it: not there yet, started, and killed.
// The client is connected first, so the modems can only arrive through what it hears later on the
// bus.
TEST(ModemManagerTelephony, ServiceThatStartsLateIsHeardAndItsModemsListed)
{
    zl::test::qtApp();
    zl::test::PrivateBus bus;
    ASSERT_FALSE(bus.address.isEmpty());
    QDBusConnection client = QDBusConnection::connectToBus(bus.address, "telephony-client");
    // This scope ends the telephony object before its connection is closed by name below.
    ASSERT_TRUE(client.isConnected());
    {
        ModemManagerTelephony telephony(client);
        int told = 0;
        zl::dialing::TelephonyListener listener;
        listener.Start([&] { ++told; });
        EXPECT_FALSE(telephony.ModemsEnabled());

        QProcess standIn;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Points the child's system bus at the private one, so the real system bus is not
        // involved.
        environment.insert("DBUS_SYSTEM_BUS_ADDRESS", bus.address);
        standIn.setProcessEnvironment(environment);
        standIn.start(MODEM_MANAGER_STAND_IN, {"Acme|Modem 56k|a1b2c3|ttyACM0"});
        ASSERT_TRUE(standIn.waitForReadyRead(10000));
        // The child's "ready" line can arrive before this process has handled the bus messages, so
        // the event loop is run until they are in.
        ASSERT_TRUE(zl::test::SpinUntil([&] { return telephony.ModemsEnabled(); }));
        EXPECT_GE(told, 1);
        std::vector<TelephonyModem> modems;
        ASSERT_TRUE(telephony.Modems(&modems));
        ASSERT_EQ(modems.size(), 1u);
        EXPECT_EQ(modems[0].name, "Acme Modem 56k");
        // The line id is derived from the device identifier, the third part of the argument.
        EXPECT_EQ(modems[0].permanentLineId, ModemManagerTelephony::LineIdOf("a1b2c3"));
        EXPECT_EQ(telephony.DeviceOf(modems[0].permanentLineId), 0);
        const std::optional<std::string> properties = telephony.PropertiesText(0);
        ASSERT_TRUE(properties);
        EXPECT_NE(properties->find("Acme Modem 56k\n\nPort: ttyACM0\n"), std::string::npos)
            << *properties;
        EXPECT_FALSE(telephony.PropertiesText(1)) << "no such device";
        EXPECT_FALSE(telephony.PropertiesText(-1));

        // The service goes: its modems go with it, and the listeners hear it.
        const int before = told;
        standIn.kill();
        standIn.waitForFinished();
        ASSERT_TRUE(zl::test::SpinUntil([&] { return !telephony.ModemsEnabled(); }));
        EXPECT_GT(told, before);
        EXPECT_FALSE(telephony.Modems(&modems));
    }
    QDBusConnection::disconnectFromBus("telephony-client");
}

}  // namespace
