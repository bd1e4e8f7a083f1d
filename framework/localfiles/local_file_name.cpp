/*
 * Makes a local path out of a foreign name in small independent steps: take the last component,
 * clean it, check that something usable is left, join it to a folder. The checks belong after the
 * cleaning, because cleaning can leave a name empty or reduce it to dots. The functions share no
 * state, and the caller chooses which steps to run.
 */
#include "framework/localfiles/local_file_name.h"

#include <QDir>

namespace zl::fw {

namespace {

constexpr std::string_view kRemoved = " *?\"'#%;/\\:";

// The length of the well-formed UTF-8 sequence at the start of `text` (shortest form, no
// surrogates, at most U+10FFFF), with its code point; 0 when there is none.
std::size_t Utf8Sequence(std::string_view text, char32_t* codePoint)
{
    // The caller must pass at least one byte, as the lead is read without a length check.
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    char32_t value = 0;
    // C0 and C1 could only begin overlong forms of ASCII, so two-byte leads start at C2 and the
    // overlong test below needs just the longer lengths.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82 and ends as
        // 0x20AC.
        value = (value << 6) | (byte(i) & 0x3F);
    }
    const bool overlong = (length == 3 && value < 0x800) || (length == 4 && value < 0x10000);
    if (overlong || (value >= 0xD800 && value <= 0xDFFF) || value > 0x10FFFF)
        return 0;
    *codePoint = value;
    return length;
}

}  // namespace

void CleanFileName(std::string& name)
{
    // The result is collected apart because rest is a view into name, which must stay unchanged
    // until the loop is done.
    std::string kept;
    kept.reserve(name.size());
    std::string_view rest(name);
    while (!rest.empty()) {
        const auto c = static_cast<unsigned char>(rest.front());
        if (c < 0x80) {
            const bool removed = kRemoved.find(static_cast<char>(c)) != std::string_view::npos;
            if (c >= 0x20 && c < 0x7F && !removed)
                kept.push_back(static_cast<char>(c));
            rest.remove_prefix(1);
            continue;
        }
        char32_t codePoint = 0;
        const std::size_t length = Utf8Sequence(rest, &codePoint);
        if (length == 0) {
            // Only the one bad byte is dropped, so reading resumes at the next: in E2 41 the
            // letter A survives.
            rest.remove_prefix(1);
            continue;
        }
        // The C1 controls are control characters too.
        if (codePoint >= 0xA0)
            kept.append(rest.substr(0, length));
        rest.remove_prefix(length);
    }
    name = std::move(kept);
}

std::string_view LastNameComponent(std::string_view name)
{
    // The result is a view into the caller's text, and a name that ends in a slash gives an empty
    // one.
    const std::size_t slash = name.find_last_of("/\\");
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

bool IsUsableFileName(std::string_view name)
{
    return !name.empty() && name != "." && name != "..";
}

std::string AddBackslash(std::string_view folder, std::string_view name)
{
    const char separator = QDir::separator().toLatin1();
    std::string path(folder);
    if (path.empty() || path.back() != separator)
        path.push_back(separator);
    path.append(name);
    return path;
}

}  // namespace zl::fw
