#include "framework/locale/locale_info.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <optional>

namespace zl::fw {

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

// "000" to "999" in the first three of four bytes each; a copy of four bytes from inside one
// reads into the next, which stays inside the table for every number shorter than three
// digits.
constexpr std::array<std::array<char, 4>, 1000> kThreeDigits = [] {
    std::array<std::array<char, 4>, 1000> digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = {char('0' + i / 100), char('0' + i / 10 % 10), char('0' + i % 10), ' '};
    return digits;
}();

// A text of up to four bytes in the first bytes of `four`; gives its length.
std::size_t Padded(const std::string& text, char (&four)[4])
{
    std::fill(std::begin(four), std::end(four), '\0');
    return text.copy(four, sizeof four);
}

// Times before 1970 are not broken down: a negative time is what failed time calls give.
std::optional<std::tm> BreakDown(std::time_t time, bool gmt)
{
    if (time < 0)
        return std::nullopt;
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
    std::string negativeSign = locale.negativeSign().toStdString();
    std::string separator = locale.groupSeparator().toStdString();
    m_primaryGroup = 0;
    m_secondaryGroup = 0;
    // Qt gives no grouping sizes, so they are read off a formatted sample of 13 digits.
    const QString sample = locale.toString(Q_INT64_C(1234567890123));
    // A separator is one character; anything longer than one UTF-8 character is not used.
    if (separator.size() > 4)
        separator.clear();
    if (negativeSign.size() > 4)
        negativeSign = "-";
    m_separatorSize = Padded(separator, m_separator);
    m_negativeSignSize = Padded(negativeSign, m_negativeSign);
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

std::size_t CLocaleInfo::FormatNumber(std::int64_t value,
                                      std::span<char, kNumberBufferSize> buffer) const
{
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    // Sign and separator are at most 4 bytes each (see Load): 20 digits, 19 separators and
    // the sign fit, with room for the 4-byte copies below to write past the end.
    char* out = buffer.data();
    std::memcpy(out, m_negativeSign, 4);
    out += value < 0 ? m_negativeSignSize : 0;
    if (m_primaryGroup == 3 && m_secondaryGroup == 3) {
        // The usual grouping. The groups are split off from the right, then written from the
        // left in copies of four bytes, each over the spare bytes of the last: nothing is
        // read back that was just written a byte at a time.
        std::uint16_t groups[7];
        std::size_t count = 0;
        while (magnitude >= 1000) {
            groups[count++] = std::uint16_t(magnitude % 1000);
            magnitude /= 1000;
        }
        const std::size_t leading = 1 + std::size_t(magnitude >= 10) +
                                    std::size_t(magnitude >= 100);
        std::memcpy(out, kThreeDigits[magnitude].data() + 3 - leading, 4);
        out += leading;
        while (count > 0) {
            std::memcpy(out, m_separator, 4);
            out += m_separatorSize;
            std::memcpy(out, kThreeDigits[groups[--count]].data(), 4);
            out += 3;
        }
        return std::size_t(out - buffer.data());
    }
    // Any other grouping: a digit at a time from the right, then copied out.
    char digits[kNumberBufferSize];
    char* const end = digits + sizeof digits;
    char* p = end;
    std::size_t group = m_primaryGroup > 0 ? std::size_t(m_primaryGroup) : SIZE_MAX;
    std::size_t inGroup = 0;
    for (;;) {
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
        if (magnitude == 0)
            break;
        if (++inGroup == group) {
            p -= m_separatorSize;
            std::memcpy(p, m_separator, m_separatorSize);
            inGroup = 0;
            group = m_secondaryGroup > 0 ? std::size_t(m_secondaryGroup) : SIZE_MAX;
        }
    }
    std::memcpy(out, p, std::size_t(end - p));
    return std::size_t(out - buffer.data()) + std::size_t(end - p);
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

}  // namespace zl::fw
