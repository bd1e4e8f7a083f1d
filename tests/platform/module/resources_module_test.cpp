#include "platform/app/app_context.h"
#include "platform/module/module.h"
#include "platform/ui/controls/control_id.h"

#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QLabel>
#include <QLayout>
#include <QPushButton>

#include <string>

namespace {

// The real libResources.so beside the test program.
class ResourcesModule : public testing::Test {
protected:
    static void SetUpTestSuite() { s_module = zl::LoadLibrary("Resources.dll"); }
    static void TearDownTestSuite()
    {
        zl::FreeLibrary(s_module);
        s_module = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(s_module, nullptr)
            << "libResources.so not in " << zl::appContext().programFolder();
    }

    // Relies on LoadString leaving a terminated, empty buffer for an unknown id, as the tests for
    // absent strings read the result the same way.
    static std::string text(unsigned id)
    {
        char buffer[1024];
        zl::LoadString(s_module, id, buffer, sizeof buffer);
        return buffer;
    }

    static zl::HINSTANCE s_module;
};

zl::HINSTANCE ResourcesModule::s_module = nullptr;

TEST_F(ResourcesModule, NamesTheSuitesRegistryKey)
{
    EXPECT_EQ(text(1), "Quillon");
    EXPECT_EQ(text(2), "Zephline");
    EXPECT_EQ(text(5), "regserver");  // the setup starts every program with "/regserver"
}

TEST_F(ResourcesModule, TextsKeepWhatTheirCallersRelyOn)
{
    for (unsigned id :
         {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u, 9u, 20u, 21u, 22u, 23u, 24u, 25u, 26u, 27u, 28u})
        EXPECT_FALSE(text(id).empty()) << id;
    for (unsigned id : {1u, 2u, 20u, 21u, 22u, 23u, 28u})
        EXPECT_EQ(text(id).find_first_of("\\/"), std::string::npos) << id;
    for (unsigned id : {3u, 4u, 5u, 6u, 9u})
        EXPECT_EQ(text(id).find_first_of(" \t"), std::string::npos) << id;

    const std::string marker = text(7);
    EXPECT_EQ(marker.size(), 4u);
    for (char c : marker)
        EXPECT_EQ(c, std::tolower(static_cast<unsigned char>(c)));

    const std::string title = text(25);
    EXPECT_NE(title.find("%1"), std::string::npos);
    EXPECT_NE(title.find("%2"), std::string::npos);
}

TEST_F(ResourcesModule, LoadStringCutsAtTheBuffer)
{
    char buffer[4];
    // Four bytes hold three characters and the terminator, so "Quillon" is cut to "Qui" and the
    // count is 3.
    EXPECT_EQ(zl::LoadString(s_module, 1, buffer, sizeof buffer), 3);
    EXPECT_STREQ(buffer, "Qui");
}

TEST_F(ResourcesModule, HoldsOnlyItsOwnTables)
{
    EXPECT_EQ(text(10), "");
    EXPECT_EQ(text(129), "");  // 129 is a dialog id here, not a string
    EXPECT_EQ(text(500), "");  // the test program's own string
    EXPECT_EQ(zl::FindDialogTemplate(s_module, 1), nullptr);
    EXPECT_NE(zl::FindDialogTemplate(s_module, 129),
              zl::FindDialogTemplate(zl::ProgramModule(), 129));
}

TEST_F(ResourcesModule, AboutBoxHasItsControls)
{
    zl::test::qtApp();
    const zl::DialogTemplate build = zl::FindDialogTemplate(s_module, 129);
    ASSERT_NE(build, nullptr);
    QDialog dialog;
    build(&dialog);
    // The lookup is by type as well as id, so a control of another class under one of these ids
    // counts as missing.
    for (int id : {10, 11, 12, 13, 104, 105})
        EXPECT_NE(zl::ui::findControl<QLabel>(&dialog, id), nullptr) << id;
    EXPECT_NE(zl::ui::findControl<QPushButton>(&dialog, 1), nullptr);
    EXPECT_NE(dialog.layout(), nullptr);
}

TEST_F(ResourcesModule, WayfileNoteHoldsAFormatForTheItemName)
{
    zl::test::qtApp();
    const zl::DialogTemplate build = zl::FindDialogTemplate(s_module, 130);
    ASSERT_NE(build, nullptr);
    QDialog dialog;
    build(&dialog);
    auto* note = zl::ui::findControl<QLabel>(&dialog, 1000);
    ASSERT_NE(note, nullptr);
    const std::string format = note->text().toStdString();
    // The limit counts UTF-8 bytes, as toStdString converts to UTF-8; a character outside ASCII
    // uses up more than one of the 79.
    EXPECT_LE(format.size(), 79u);
    const auto first = format.find('%');
    ASSERT_NE(first, std::string::npos);
    // The text serves as a format with one string argument. The first '%' must start "%s" and no
    // other may follow, so even an escaped "%%" is rejected.
    EXPECT_EQ(format.compare(first, 2, "%s"), 0);
    EXPECT_EQ(format.find('%', first + 1), std::string::npos);
}

}  // namespace
