#include "platform/storage/clsid.h"

#include <gtest/gtest.h>

namespace {

using Bytes16 = std::array<std::uint8_t, 16>;

TEST(Clsid, TextAndStoredBytesFollowDifferentOrders)
{
    const std::optional<zl::CLSID> clsid = zl::CLSIDFromString(
        "{00112233-4455-6677-8899-aabbccddeeff}");
    ASSERT_TRUE(clsid);
    EXPECT_EQ(clsid->Data1, 0x00112233u);
    EXPECT_EQ(clsid->Data2, 0x4455);
    EXPECT_EQ(clsid->Data3, 0x6677);
    EXPECT_EQ(zl::StringFromCLSID(*clsid), "{00112233-4455-6677-8899-AABBCCDDEEFF}");

    const Bytes16 stored = {0x33, 0x22, 0x11, 0x00, 0x55, 0x44, 0x77, 0x66,
                            0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(zl::ClsidToStorageBytes(*clsid), stored);
    EXPECT_EQ(zl::ClsidFromStorageBytes(stored), *clsid);
}

TEST(Clsid, RefusesTextsThatAreNotTheBracedForm)
{
    for (const char* text :
         {"", "00112233-4455-6677-8899-AABBCCDDEEFF", "{00112233-4455-6677-8899-AABBCCDDEEF}",
          "{00112233-4455-6677-8899-AABBCCDDEEFFF}", "{0011223G-4455-6677-8899-AABBCCDDEEFF}",
          "{00112233+4455-6677-8899-AABBCCDDEEFF}", "(00112233-4455-6677-8899-AABBCCDDEEFF)"})
        EXPECT_FALSE(zl::CLSIDFromString(text)) << text;
}

}  // namespace
