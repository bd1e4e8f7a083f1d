#include "platform/module/module.h"
#include "platform/app/app_context.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/control_id.h"

#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

#include <cstring>
#include <string>

namespace {

void buildProbe(QWidget* dialog)
{
    // The dialog becomes the label's parent and so owns it; id 7 is what the last test searches
    // for.
    zl::ui::setControlId(new QLabel(QStringLiteral("probe"), dialog), 7);
}

// The test program's own tables: string 129 and dialog 129 are different resources.
const zl::ModuleStrings programStrings{
    {129, "a string under a dialog's id"},
    {500,
     "Gr\xC3\xBC\xC3\x9F"
     "e"},  // "Grüße": two 2-byte characters
};
const zl::ModuleDialog programDialog{129, &buildProbe};

// Loads a string and checks what holds for any buffer of at least one byte: the result is
// terminated and the return value is its length without the terminator.
std::string load(zl::HINSTANCE module, unsigned id, int bufferSize)
{
    // The spare '#' bytes expose a missing terminator: strlen would run on through them and no
    // longer match the returned count.
    std::string buffer(static_cast<std::size_t>(bufferSize) + 8, '#');
    const int copied = zl::LoadString(module, id, buffer.data(), bufferSize);
    EXPECT_EQ(buffer[std::strlen(buffer.c_str())], '\0');
    EXPECT_EQ(static_cast<std::size_t>(copied), std::strlen(buffer.c_str()));
    EXPECT_LT(copied, bufferSize);
    return buffer.c_str();
}

TEST(ProgramModule, StringsAndDialogsAreSeparateIdSpaces)
{
    zl::HINSTANCE program = zl::ProgramModule();
    EXPECT_EQ(load(program, 129, 100), "a string under a dialog's id");
    EXPECT_EQ(zl::FindDialogTemplate(program, 129), &buildProbe);
    EXPECT_EQ(zl::FindDialogTemplate(program, 500), nullptr);
    // An id that is in no table gives an empty string and a count of 0, not an error.
    EXPECT_EQ(load(program, 1, 100), "");
}

TEST(ProgramModule, LoadStringCutsAtTheBufferOnWholeCharacters)
{
    struct Case {
        int bufferSize;
        const char* expected;
    };
    const Case cases[] = {
        {100,
         "Gr\xC3\xBC\xC3\x9F"
         "e"},
        {8,
         "Gr\xC3\xBC\xC3\x9F"
         "e"},  // 7 bytes fit exactly
        {7, "Gr\xC3\xBC\xC3\x9F"},
        {6, "Gr\xC3\xBC"},  // the second 2-byte character would be split
        {5, "Gr\xC3\xBC"},
        {4, "Gr"},
        {1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(load(zl::ProgramModule(), 500, c.bufferSize), c.expected) << c.bufferSize;
}

TEST(ProgramModule, LoadStringWithoutBufferOrModule)
{
    char buffer[4] = "xyz";
    // With size 0 there is no room even for a terminator, so the buffer must stay as it was. A
    // null module with a real buffer, further down, does empty it.
    EXPECT_EQ(zl::LoadString(zl::ProgramModule(), 500, buffer, 0), 0);
    EXPECT_STREQ(buffer, "xyz");
    EXPECT_EQ(zl::LoadString(zl::ProgramModule(), 500, nullptr, 10), 0);
    EXPECT_EQ(zl::LoadString(nullptr, 500, buffer, 4), 0);
    EXPECT_STREQ(buffer, "");
    EXPECT_EQ(zl::FindDialogTemplate(nullptr, 129), nullptr);
}

TEST(LoadLibrary, FindsTheModuleByItsWindowsName)
{
    // The extension may be in either case or absent; all three spellings must lead to the library.
    for (const char* name : {"Resources.dll", "Resources.DLL", "Resources"}) {
        zl::HINSTANCE module = zl::LoadLibrary(name);
        ASSERT_NE(module, nullptr) << name;
        EXPECT_NE(module, zl::ProgramModule());
        zl::FreeLibrary(module);
    }
}

TEST(LoadLibrary, GivesNullForWhatItCannotLoad)
{
    for (const char* name : {"Missing.dll", "", ".dll", "../bin/Resources.dll",
                             "bin\\Resources.dll", "/usr/lib/Resources.dll"})
        EXPECT_EQ(zl::LoadLibrary(name), nullptr) << name;
}

TEST(LoadLibrary, LooksInTheProgramFolder)
{
    // An existing folder without the library and an empty folder setting must both fail, so there
    // is no fallback to another place.
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    const std::string programFolder = zl::appContext().programFolder();
    for (const std::string& folder : {empty.path().toStdString(), std::string()}) {
        zl::appContext().setProgramFolder(folder);
        EXPECT_EQ(zl::LoadLibrary("Resources.dll"), nullptr) << folder;
    }
    // The loop uses EXPECT, not ASSERT, so this restore is reached even after a failure; later
    // tests load from this folder.
    zl::appContext().setProgramFolder(programFolder);
}

TEST(FreeLibrary, LeavesNullAndTheProgramAlone)
{
    zl::FreeLibrary(nullptr);
    zl::FreeLibrary(zl::ProgramModule());
    EXPECT_EQ(load(zl::ProgramModule(), 129, 100), "a string under a dialog's id");
}

TEST(ProgramModule, DialogTemplateBuildsControlsWithIds)
{
    // Qt needs an application object before the first widget is made.
    zl::test::qtApp();
    QWidget dialog;
    zl::FindDialogTemplate(zl::ProgramModule(), 129)(&dialog);
    auto* probe = zl::ui::findControl<QLabel>(&dialog, 7);
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->text(), QStringLiteral("probe"));
}

}  // namespace
