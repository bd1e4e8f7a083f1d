#include "platform/archive/archive.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using zl::ArchiveError;
using zl::CArchive;

// `head` is a copy, so a row's prefix stays as it was when the text is appended.
Bytes Concat(Bytes head, const std::string& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// One of each value, written by hand from the layout: little-endian numbers, flags as words,
// a string's bytes as they are (a zero byte and a non-ASCII byte included) after one length byte.
const Bytes kValues = {
    0x12,                                            // BYTE
    0x56, 0x34,                                      // WORD
    0xFE, 0xFF, 0xFF, 0xFF,                          // LONG -2
    0xEF, 0xCD, 0xAB, 0x89,                          // DWORD
    0xFD, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,  // 64-bit -3
    0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,  // 64-bit unsigned
    0x01, 0x00,                                      // flag set
    0x00, 0x00,                                      // flag clear
    0x03, 'a',  0x00, 0xE9,                          // string
};
// The length is given because a string built from the pointer alone would end at the zero byte,
// after "a".
const std::string kOddText("a\0\xE9", 3);

TEST(Archive, WritesNumbersFlagsAndStringsInTheLayout)
{
    CArchive ar(CArchive::store);
    ar << std::uint8_t{0x12} << std::uint16_t{0x3456} << std::int32_t{-2}
       << std::uint32_t{0x89ABCDEF} << std::int64_t{-3} << std::uint64_t{0x0102030405060708};
    ar.WriteFlag(true);
    ar.WriteFlag(false);
    ar << kOddText;
    EXPECT_EQ(ar.Bytes(), kValues);
}

TEST(Archive, ReadsTheSameLayoutBack)
{
    CArchive ar(CArchive::load, kValues);
    std::uint8_t byte = 0;
    std::uint16_t word = 0;
    std::int32_t longValue = 0;
    std::uint32_t dword = 0;
    std::int64_t wide = 0;
    std::uint64_t wideUnsigned = 0;
    ar >> byte >> word >> longValue >> dword >> wide >> wideUnsigned;
    const bool set = ar.ReadFlag();
    const bool clear = ar.ReadFlag();
    std::string text;
    ar >> text;
    EXPECT_EQ(byte, 0x12);
    EXPECT_EQ(word, 0x3456);
    EXPECT_EQ(longValue, -2);
    EXPECT_EQ(dword, 0x89ABCDEFu);
    EXPECT_EQ(wide, -3);
    EXPECT_EQ(wideUnsigned, 0x0102030405060708u);
    EXPECT_TRUE(set);
    EXPECT_FALSE(clear);
    EXPECT_EQ(text, kOddText);
    // One more read must fail, which shows that the reads above used up every byte of kValues.
    EXPECT_THROW(ar >> byte, ArchiveError);
}

TEST(Archive, AnyNonZeroFlagWordIsSet)
{
    // The words are 0x0100 and 0x0002. The first has a zero low byte, so a reader that looked at
    // that byte alone would take it for clear.
    CArchive ar(CArchive::load, {0x00, 0x01, 0x02, 0x00});
    EXPECT_TRUE(ar.ReadFlag());
    EXPECT_TRUE(ar.ReadFlag());
}

// A string length and the exact bytes that the writer must put before a string of that length.
struct LengthRow {
    std::size_t length;
    Bytes prefix;
};
// GoogleTest finds this by its name and argument type and uses it to show the row in messages.
void PrintTo(const LengthRow& row, std::ostream* out)
{
    *out << row.length << " characters";
}

class ArchiveStringLength : public testing::TestWithParam<LengthRow> {};

// The writer's forms at each boundary: one byte below 255, 0xFF and a word below 0xFFFE,
// then 0xFF, 0xFFFF and a 32-bit word.
TEST_P(ArchiveStringLength, WritesThePrefixAndReadsItBack)
{
    const LengthRow& row = GetParam();
    std::string text(row.length, 'x');
    // A different last character makes a string cut or shifted by one byte compare unequal. The
    // empty string has no last character, and back() on it would be undefined.
    if (!text.empty())
        text.back() = 'z';
    CArchive out(CArchive::store);
    out << text;
    EXPECT_EQ(out.Bytes(), Concat(row.prefix, text));

    CArchive in(CArchive::load, out.Bytes());
    std::string read;
    in >> read;
    EXPECT_EQ(read, text);
    std::uint8_t more = 0;
    EXPECT_THROW(in >> more, ArchiveError) << "the string ends the archive";
}

// 300 is 0x012C, stored low byte first as 2C 01, and 70000 is 0x00011170, stored as 70 11 01 00.
// 255 does not fit the one-byte form, since 0xFF there announces a word. 0xFFFE does not fit the
// word form either: the bytes FF FE FF open the wide string of the damage rows below.
INSTANTIATE_TEST_SUITE_P(
    Boundaries, ArchiveStringLength,
    testing::Values(LengthRow{0, {0x00}}, LengthRow{1, {0x01}}, LengthRow{254, {0xFE}},
                    LengthRow{255, {0xFF, 0xFF, 0x00}}, LengthRow{300, {0xFF, 0x2C, 0x01}},
                    LengthRow{0xFFFD, {0xFF, 0xFD, 0xFF}},
                    LengthRow{0xFFFE, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
                    LengthRow{70000, {0xFF, 0xFF, 0xFF, 0x70, 0x11, 0x01, 0x00}}));

// The writer picks the shortest form, but the reader must not insist on it: the length 3 comes
// here as a word, a 32-bit and a 64-bit number, each behind the 0xFF bytes that lead to it.
TEST(Archive, ReaderTakesTheLongerLengthFormsForShortStrings)
{
    const std::vector<Bytes> forms = {
        {0xFF, 0x03, 0x00},
        {0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00},
        {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x03, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00},
    };
    for (const Bytes& prefix : forms) {
        CArchive ar(CArchive::load, Concat(prefix, "abc"));
        std::string text;
        ar >> text;
        EXPECT_EQ(text, "abc") << "prefix of " << prefix.size() << " bytes";
    }
}

// A damaged archive, the read that must run into the damage, and the cause the error must carry.
// `name` also becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct DamageRow {
    const char* name;
    Bytes bytes;
    std::function<void(CArchive&)> read;
    ArchiveError::Cause cause;
};
void PrintTo(const DamageRow& row, std::ostream* out)
{
    *out << row.name;
}

class ArchiveDamage : public testing::TestWithParam<DamageRow> {};

// Only the read is inside the try, so making the archive must not throw. An exception of another
// type, such as std::length_error, is not caught here, and GoogleTest reports it as a failure.
TEST_P(ArchiveDamage, RaisesAnArchiveError)
{
    const DamageRow& row = GetParam();
    CArchive ar(CArchive::load, row.bytes);
    try {
        row.read(ar);
        FAIL() << "no error";
    } catch (const ArchiveError& error) {
        EXPECT_EQ(error.cause(), row.cause) << error.what();
    }
}

// This reader and the three after it share one signature, so a row can hold any of them; the type
// of the local variable picks the operator.
void ReadByte(CArchive& ar)
{
    std::uint8_t value = 0;
    ar >> value;
}
void ReadWord(CArchive& ar)
{
    std::uint16_t value = 0;
    ar >> value;
}
void ReadLong(CArchive& ar)
{
    std::int32_t value = 0;
    ar >> value;
}
// In LengthPrefixCutShort the 0xFF calls for a word, but one byte is left. In HugeDwordLength the
// length reads as 0x7FFFFFFE, with one byte after it.
void ReadString(CArchive& ar)
{
    std::string value;
    ar >> value;
}

// A corrupt length is measured against what remains before anything is allocated: the 64-bit
// length near 2^64 would otherwise end in std::length_error, not in an archive error.
INSTANTIATE_TEST_SUITE_P(
    Rows, ArchiveDamage,
    testing::Values(
        DamageRow{"EmptyByte", {}, ReadByte, ArchiveError::endOfFile},
        DamageRow{"HalfWord", {0x01}, ReadWord, ArchiveError::endOfFile},
        DamageRow{"ShortLong", {0x01, 0x02, 0x03}, ReadLong, ArchiveError::endOfFile},
        DamageRow{"StringCutShort", {0x05, 'a', 'b'}, ReadString, ArchiveError::endOfFile},
        DamageRow{"LengthPrefixCutShort", {0xFF, 0x10}, ReadString, ArchiveError::endOfFile},
        DamageRow{"HugeDwordLength",
                  {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0x7F, 'a'},
                  ReadString,
                  ArchiveError::endOfFile},
        DamageRow{"HugeQwordLength",
                  {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xF0, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
                   0xFF, 0xFF},
                  ReadString,
                  ArchiveError::endOfFile},
        DamageRow{"WideString",
                  {0xFF, 0xFE, 0xFF, 0x01, 'a', 0x00},
                  ReadString,
                  ArchiveError::badFormat}),
    [](const testing::TestParamInfo<DamageRow>& info) { return std::string(info.param.name); });

}  // namespace
