#include "framework/locale/locale_info.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <optional>

namespace {

// The locale's long time format without its time-zone part: seconds, no zone name.
QString WithoutTimeZone(const QString& format)
{
    QString result;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u't')
            continue;
        result += c;
    }
    return result.simplified();
}

std::optional<std::tm> BreakDown(std::time_t time, bool gmt)
{
    std::tm parts{};
    if ((gmt ? gmtime_r(&time, &parts) : localtime_r(&time, &parts)) == nullptr)
        return std::nullopt;
    return parts;
}

}  // namespace

CLocaleInfo::CLocaleInfo()
{
    Load();
}

CLocaleInfo::CLocaleInfo(const QLocale& locale)
{
    Load(locale);
}

void CLocaleInfo::Load()
{
    Load(QLocale::system());
}

void CLocaleInfo::Load(const QLocale& locale)
{
    m_locale = locale;
    m_negativeSign = locale.negativeSign().toStdString();
    std::string separator = locale.groupSeparator().toStdString();
    m_primaryGroup = 0;
    m_secondaryGroup = 0;
    // Qt gives no grouping sizes, so they are read off a formatted sample of 13 digits.
    const QString sample = locale.toString(Q_INT64_C(1234567890123));
    // A separator is one character; anything longer than one UTF-8 character is not used.
    if (separator.size() > 4)
        separator.clear();
    if (m_negativeSign.size() > 4)
        m_negativeSign = "-";
    std::fill(std::begin(m_separator), std::end(m_separator), '\0');
    m_separatorSize = separator.copy(m_separator, sizeof m_separator);
    if (!separator.empty()) {
        const QStringList groups = sample.split(locale.groupSeparator());
        if (groups.size() >= 2) {
            m_primaryGroup = int(groups.last().size());
            m_secondaryGroup = groups.size() >= 3 ? int(groups[groups.size() - 2].size())
                                                  : m_primaryGroup;
        }
    }
    m_dateFormat = locale.dateFormat(QLocale::ShortFormat);
    m_timeFormat = WithoutTimeZone(locale.timeFormat(QLocale::LongFormat));
}

std::string CLocaleInfo::FormatNumber(std::int64_t value) const
{
    char buffer[kNumberBufferSize];
    return std::string(buffer, FormatNumber(value, buffer));
}

std::size_t CLocaleInfo::FormatNumber(std::int64_t value, char (&buffer)[kNumberBufferSize]) const
{
    static constexpr char kPairs[] = "00010203040506070809101112131415161718192021222324"
                                     "25262728293031323334353637383940414243444546474849"
                                     "50515253545556575859606162636465666768697071727374"
                                     "75767778798081828384858687888990919293949596979899";
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    // The digits, two at a time, at the end of a scratch area.
    char digits[20];
    char* const digitsEnd = digits + sizeof digits;
    char* d = digitsEnd;
    while (magnitude >= 100) {
        d -= 2;
        std::memcpy(d, kPairs + 2 * (magnitude % 100), 2);
        magnitude /= 100;
    }
    if (magnitude >= 10) {
        d -= 2;
        std::memcpy(d, kPairs + 2 * magnitude, 2);
    } else {
        *--d = char('0' + magnitude);
    }
    const std::size_t count = std::size_t(digitsEnd - d);

    // Sign and separator are at most 4 bytes each (see Load): 20 digits and 19 separators
    // with the sign always fit, and each copy may write 4 bytes.
    char* out = buffer;
    if (value < 0)
        out += m_negativeSign.copy(out, m_negativeSign.size());
    const std::size_t primary = std::size_t(std::max(m_primaryGroup, 0));
    const std::size_t secondary = std::size_t(std::max(m_secondaryGroup, 0));
    // Digits left before the next separator; without a secondary size all digits left of the
    // primary group are one group.
    std::size_t toSeparator = count;
    if (primary != 0 && count > primary) {
        const std::size_t rest = count - primary;
        toSeparator = secondary == 0 ? rest : (rest - 1) % secondary + 1;
    }
    for (const char* digit = d; digit != digitsEnd; ++digit) {
        *out++ = *digit;
        if (--toSeparator == 0 && digit + 1 != digitsEnd) {
            std::memcpy(out, m_separator, sizeof m_separator);
            out += m_separatorSize;
            toSeparator = std::size_t(digitsEnd - digit - 1) == primary ? primary : secondary;
        }
    }
    return std::size_t(out - buffer);
}

std::string CLocaleInfo::FormatDate(std::time_t time, bool gmt) const
{
    const std::optional<std::tm> parts = BreakDown(time, gmt);
    if (!parts)
        return {};
    const QDate date(parts->tm_year + 1900, parts->tm_mon + 1, parts->tm_mday);
    return m_locale.toString(date, m_dateFormat).toStdString();
}

std::string CLocaleInfo::FormatTime(std::time_t time, bool gmt) const
{
    const std::optional<std::tm> parts = BreakDown(time, gmt);
    if (!parts)
        return {};
    const QTime clock(parts->tm_hour, parts->tm_min, parts->tm_sec);
    return m_locale.toString(clock, m_timeFormat).toStdString();
}

std::string CLocaleInfo::FormatDateTime(std::time_t time, bool gmt) const
{
    return FormatDate(time, gmt) + " " + FormatTime(time, gmt);
}
