/*
 * Checks how CLocaleInfo turns numbers, dates and times into text for a given QLocale. Each object
 * holds the conventions it read on construction or in Load and applies them in its Format methods.
 * The flag of the date and time methods selects UTC when true and local time when false, so those
 * tests fix the time zone first.
 */
#include "framework/locale/locale_info.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <string>

namespace zl::fw {
namespace {

TEST(LocaleInfo, FormatNumberGroupsAsTheLocaleDoes)
{
    struct Case {
        const char* locale;
        std::int64_t value;
        std::string expected;
    };
    // Group sizes come from the locale: Hindi takes three digits, then twos, so 1234567 becomes
    // 12,34,567, and "C" does not group. The smallest 64-bit value has no positive counterpart in
    // its type, so it cannot be formatted by simply negating it.
    const Case cases[] = {
        {"en_US", 0, "0"},
        {"en_US", 7, "7"},
        {"en_US", 999, "999"},
        {"en_US", 1000, "1,000"},
        {"en_US", 1234567, "1,234,567"},
        {"en_US", -1234, "-1,234"},
        {"en_US", std::numeric_limits<std::int64_t>::min(), "-9,223,372,036,854,775,808"},
        {"de_DE", 1234567, "1.234.567"},
        {"en_US", 100000, "100,000"},
        {"hi_IN", 1234567, "12,34,567"},
        {"hi_IN", 123456789, "12,34,56,789"},
        {"hi_IN", 1000, "1,000"},
        {"C", 1234567, "1234567"},
    };
    for (const Case& c : cases) {
        const CLocaleInfo info{QLocale(QString::fromLatin1(c.locale))};
        EXPECT_EQ(info.FormatNumber(c.value), c.expected) << c.locale << " " << c.value;
    }
}

TEST(LocaleInfo, FormatNumberWithAMultiByteSeparator)
{
    const QLocale french(QLocale::French, QLocale::France);
    const CLocaleInfo info{french};
    // Compared with Qt's own text, so the test does not depend on which space character the locale
    // data uses as separator.
    EXPECT_EQ(info.FormatNumber(1234567), french.toString(1234567).toStdString());
}

TEST(LocaleInfo, LoadReadsAnotherLocale)
{
    CLocaleInfo info{QLocale(QLocale::English, QLocale::UnitedStates)};
    info.Load(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(info.FormatNumber(1000), "1.000");
}

TEST(LocaleInfo, DatesAndTimes)
{
    // Five hours behind UTC: one second before midnight UTC is still the day before here.
    setenv("TZ", "EST5", 1);
    tzset();
    const CLocaleInfo info{QLocale(QLocale::English, QLocale::UnitedStates)};
    // Locally this moment is 18:59:59 on the same day. Five hours later it is 04:59:59 on January
    // 3 in UTC but still 23:59:59 on January 2 here, so the two flags give different dates.
    const std::time_t lastSecond = 86400 + 86399;  // 1970-01-02 23:59:59 UTC
    EXPECT_EQ(info.FormatDate(lastSecond, true), "1/2/70");
    EXPECT_EQ(info.FormatDate(lastSecond, false), "1/2/70");
    EXPECT_EQ(info.FormatDate(lastSecond + 5 * 3600, false), "1/2/70");
    EXPECT_EQ(info.FormatDate(lastSecond + 5 * 3600, true), "1/3/70");
    EXPECT_EQ(info.FormatTime(lastSecond, true), "11:59:59 PM");
    EXPECT_EQ(info.FormatTime(lastSecond, false), "6:59:59 PM");
    EXPECT_EQ(info.FormatDateTime(lastSecond, true), "1/2/70 11:59:59 PM");
}

TEST(LocaleInfo, TimeThatCannotBeBrokenDownGivesEmptyTexts)
{
    const CLocaleInfo info{QLocale(QLocale::English, QLocale::UnitedStates)};
    // The year of this time does not fit the broken-down form, so the conversion fails and the
    // text must come out empty.
    const std::time_t never = std::numeric_limits<std::time_t>::max();
    EXPECT_EQ(info.FormatDate(never, true), "");
    EXPECT_EQ(info.FormatTime(never, false), "");
    // Before 1970, as a failed time call's -1
    for (const std::time_t before : {std::time_t(-1), std::time_t(-86400 * 365)}) {
        EXPECT_EQ(info.FormatDate(before, true), "");
        EXPECT_EQ(info.FormatTime(before, false), "");
        // Date and time are both empty, and only the space that joins them is left.
        EXPECT_EQ(info.FormatDateTime(before, true), " ");
    }
    // Zero is the first time accepted, so the limit lies between -1 and 0.
    EXPECT_EQ(info.FormatDate(0, true), "1/1/70");
}

}  // namespace
}  // namespace zl::fw
