/*
 * Derives a site's description from its host name. The name is first cut to a limit counted in
 * whole UTF-8 characters, then one label is picked by its dots, and that label's first character
 * is put in upper case. An empty host name gives an empty description.
 */
#include "browser/ui/default_description.h"

#include "engine/site_settings.h"

#include <QString>

#include <string_view>

namespace zl::browser {

namespace {

// Host names are looked at up to this many characters.
constexpr std::size_t kMaxCharacters = 255;

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

// The first `count` UTF-8 characters of `text`, never a part of one.
std::string_view firstCharacters(std::string_view text, std::size_t count)
{
    std::size_t seen = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only the first byte of a character counts, so the cut falls just before character
        // `count` + 1 and the last one kept stays complete.
        if (!isContinuationByte(text[i]) && seen++ == count)
            return text.substr(0, i);
    }
    return text;
}

bool isFtp(std::string_view label)
{
    return label.size() == 3 && (label[0] | 0x20) == 'f' && (label[1] | 0x20) == 't' &&
           (label[2] | 0x20) == 'p';
}

std::string capitalised(std::string_view label)
{
    const std::string_view first = firstCharacters(label, 1);
    const QString character = QString::fromUtf8(first.data(), static_cast<qsizetype>(first.size()));
    std::string result;
    // Upper-casing can lengthen the text ("ß" becomes "SS"), so the result is built anew.
    if (!character.isEmpty() && character.at(0).isLower())
        result = character.toUpper().toStdString();
    else
        result = first;
    result.append(label.substr(first.size()));
    return result;
}

}  // namespace

std::string DefaultDescription(const engine::SiteSettings& settings)
{
    const std::string_view host = firstCharacters(settings.hostName, kMaxCharacters);
    if (host.empty())
        return {};
    const std::size_t dot = host.find('.');
    std::string_view label = host.substr(0, dot);
    // A bare "ftp" or "ftp." has no second label to use and gives "Ftp".
    if (dot != std::string_view::npos && dot + 1 < host.size() && isFtp(label)) {
        const std::string_view rest = host.substr(dot + 1);
        label = rest.substr(0, rest.find('.'));
    }
    return capitalised(label);
}

}  // namespace zl::browser
