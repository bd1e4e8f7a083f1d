#pragma once

// Numbers, dates and times in the user's locale. The locale is read when the object is made
// (or at Load), so formatting many values costs no locale look-ups.

#include <QLocale>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <span>
#include <string>

namespace zl::fw {

class CLocaleInfo {
public:
    CLocaleInfo();
    explicit CLocaleInfo(const QLocale& locale);

    // Reads the user's locale again.
    void Load();
    void Load(const QLocale& locale);

    // The integer grouped as the locale groups it, without a decimal part.
    [[nodiscard]] std::string FormatNumber(std::int64_t value) const;
    // The same into `buffer`, for callers that format many numbers; gives the length.
    // kNumberBufferSize bytes always suffice; bytes past the number may be written too.
    static constexpr std::size_t kNumberBufferSize = 128;
    std::size_t FormatNumber(std::int64_t value, std::span<char, kNumberBufferSize> buffer) const;
    // The short date; empty for a time before 1970 or one that cannot be broken down.
    [[nodiscard]] std::string FormatDate(std::time_t time, bool gmt) const;
    // The time with seconds; empty for a time before 1970 or one that cannot be broken down.
    [[nodiscard]] std::string FormatTime(std::time_t time, bool gmt) const;
    [[nodiscard]] std::string FormatDateTime(std::time_t time, bool gmt) const;

private:
    QLocale m_locale;
    // The group separator and the negative sign, each one character of up to four bytes, kept
    // padded to four so that a number copies them as four bytes.
    char m_separator[4] = {};
    std::size_t m_separatorSize = 0;
    char m_negativeSign[4] = {};
    std::size_t m_negativeSignSize = 0;
    int m_primaryGroup = 0;    // digits in the group next to the units; 0: no grouping
    int m_secondaryGroup = 0;  // digits in every further group
    QString m_dateFormat;
    QString m_timeFormat;
};

}  // namespace zl::fw
