#include "framework/locale/locale_info.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <algorithm>
#include <array>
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

// "000" to "999", each as the last three of four bytes.
constexpr std::array<std::array<char, 4>, 1000> kThreeDigits = [] {
    std::array<std::array<char, 4>, 1000> digits{};
    for (std::size_t i = 0; i < digits.size(); ++i)
        digits[i] = {' ', char('0' + i / 100), char('0' + i / 10 % 10), char('0' + i % 10)};
    return digits;
}();

// A text of up to four bytes as the last bytes of `four`; gives its length.
std::size_t RightAligned(const std::string& text, char (&four)[4])
{
    std::fill(std::begin(four), std::end(four), '\0');
    text.copy(four + 4 - text.size(), text.size());
    return text.size();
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
    m_separatorSize = RightAligned(separator, m_separator);
    m_negativeSignSize = RightAligned(negativeSign, m_negativeSign);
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
    // Written from the right end of a scratch area, a separator after each group as the
    // digits go. Separator and sign are kept as the last bytes of four, so that writing all
    // four never touches what is already written; 20 digits, 19 separators and the sign fit.
    constexpr std::size_t kCopy = 32;
    char scratch[kNumberBufferSize + kCopy];
    char* const end = scratch + kNumberBufferSize;
    std::memset(end, 0, kCopy);
    char* p = end;
    if (m_primaryGroup == 3 && m_secondaryGroup == 3) {
        // The usual grouping: three digits at a time from a table, then the separator.
        while (magnitude >= 1000) {
            std::memcpy(p - 4, &kThreeDigits[magnitude % 1000], 4);
            magnitude /= 1000;
            p -= 3;
            std::memcpy(p - 4, m_separator, 4);
            p -= m_separatorSize;
        }
        std::memcpy(p - 4, &kThreeDigits[magnitude], 4);
        p -= magnitude >= 100 ? 3 : magnitude >= 10 ? 2 : 1;
    } else {
        constexpr std::size_t kNoGroups = SIZE_MAX;
        std::size_t group = m_primaryGroup > 0 ? std::size_t(m_primaryGroup) : kNoGroups;
        std::size_t inGroup = 0;
        for (;;) {
            *--p = char('0' + magnitude % 10);
            magnitude /= 10;
            if (magnitude == 0)
                break;
            if (++inGroup == group) {
                std::memcpy(p - 4, m_separator, 4);
                p -= m_separatorSize;
                inGroup = 0;
                group = m_secondaryGroup > 0 ? std::size_t(m_secondaryGroup) : kNoGroups;
            }
        }
    }
    if (value < 0) {
        std::memcpy(p - 4, m_negativeSign, 4);
        p -= m_negativeSignSize;
    }
    const std::size_t length = std::size_t(end - p);
    // A short number goes out in one copy of fixed size, which needs no call.
    if (length <= kCopy)
        std::memcpy(buffer.data(), p, kCopy);
    else
        std::memcpy(buffer.data(), p, length);
    return length;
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
