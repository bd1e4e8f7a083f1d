/*
 * Checks the component table and the settings record as plain data, without showing a window: the
 * values a new record starts with, the rows an install type selects, and how text is cut to fit a
 * fixed field. The row checks share one helper, which stops at the first row without flags, so
 * they test TakesPart and the end of the table together.
 */
#include "setup/setup_info.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace zl::setup;

namespace {

std::vector<int> RowsTakingPart(const SetupInfo& info, int installType)
{
    std::vector<int> rows;
    // The bounds test comes first, so a table with no empty row is not read past its end.
    for (std::size_t i = 0; i < kComponentRows && info.components[i].flags != 0; ++i) {
        if (TakesPart(info.components[i], installType))
            rows.push_back(static_cast<int>(i));
    }
    return rows;
}

TEST(SetupInfo, InitialValues)
{
    const SetupInfo info = InitialSetupInfo();
    EXPECT_STREQ(info.programGroup, "Zephline 7.0");
    EXPECT_EQ(info.sharedGroup, 1);
    EXPECT_EQ(info.installType, kInstallComplete);
    EXPECT_EQ(info.tcpIp.useDhcp, 1);
    EXPECT_STREQ(info.components[0].name, "Zephline Shell Extension");
    EXPECT_STREQ(info.components[1].program, "\\wayfile.exe");
    EXPECT_STREQ(info.components[10].description, "Remote Login");
    EXPECT_EQ(info.components[11].flags, 0);
}

TEST(SetupInfo, RowsTakingPartPerInstallType)
{
    SetupInfo info = InitialSetupInfo();
    EXPECT_EQ(RowsTakingPart(info, kInstallComplete),
              (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(RowsTakingPart(info, kInstallTypical), (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(RowsTakingPart(info, kInstallCustom).size(), 11u);
    for (ComponentRow& row : info.components)
        row.flags = static_cast<char>(row.flags & ~kInstallCustom);
    EXPECT_TRUE(RowsTakingPart(info, kInstallCustom).empty());
}

TEST(SetupInfo, FirstEmptyRowEndsTheTable)
{
    SetupInfo info = InitialSetupInfo();
    info.components[3].flags = 0;
    EXPECT_EQ(RowsTakingPart(info, kInstallComplete), (std::vector<int>{0, 1, 2}));
}

TEST(SetupInfo, FieldsAreCutOnWholeCharacters)
{
    char field[6];
    // Six bytes hold five characters and the terminator.
    CopyField(field, "abcdefgh");
    EXPECT_STREQ(field, "abcde");
    CopyField(field, "abcd\xC3\xA9");  // "abcdé" is 6 bytes: the é does not fit whole
    // A fifth byte would be \xC3 without its \xA9, half a character, so the cut moves back to
    // four.
    EXPECT_STREQ(field, "abcd");
    CopyField(field, "");
    EXPECT_STREQ(field, "");
}

}  // namespace
