#include "framework/locale/locale_info.h"

#include <QDate>
#include <QStringList>
#include <QTime>

#include <algorithm>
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
    m_groupSeparator = locale.groupSeparator().toStdString();
    m_primaryGroup = 0;
    m_secondaryGroup = 0;
    // Qt gives no grouping sizes, so they are read off a formatted sample of 13 digits.
    const QString sample = locale.toString(Q_INT64_C(1234567890123));
    // A separator is one character; anything longer than one UTF-8 character is not used.
    if (m_groupSeparator.size() > 4)
        m_groupSeparator.clear();
    if (!m_groupSeparator.empty()) {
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
    std::uint64_t magnitude = value < 0 ? 0 - static_cast<std::uint64_t>(value)
                                        : static_cast<std::uint64_t>(value);
    // Digits are written from the end of a scratch area: 20 digits and 19 separators of up to
    // 4 bytes each, with the sign in front, fit in the buffer.
    char digits[kNumberBufferSize];
    char* const end = digits + sizeof digits;
    char* p = end;
    int inGroup = 0;
    int groupSize = m_primaryGroup;
    do {
        if (groupSize > 0 && inGroup == groupSize) {
            p -= m_groupSeparator.size();
            m_groupSeparator.copy(p, m_groupSeparator.size());
            inGroup = 0;
            groupSize = m_secondaryGroup;
        }
        *--p = char('0' + magnitude % 10);
        magnitude /= 10;
        ++inGroup;
    } while (magnitude != 0);
    std::size_t length = 0;
    if (value < 0) {
        length = m_negativeSign.copy(buffer, sizeof buffer);
    }
    const std::size_t count = std::min(std::size_t(end - p), sizeof buffer - length);
    std::copy(p, p + count, buffer + length);
    return length + count;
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
