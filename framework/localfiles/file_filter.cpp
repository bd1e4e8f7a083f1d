/*
 * Turns two parallel lists into one file dialog filter, cutting an entry off the front of both
 * lists in each round.
 */
#include "framework/localfiles/file_filter.h"

#include <algorithm>
#include <cctype>

namespace zl::fw {

namespace {

constexpr std::string_view kAllFiles = "All Files (*.*)|*.*||";

// The entry up to the next '|' or the end; the list loses it and its '|'.
std::string_view TakeEntry(std::string_view& list)
{
    const std::size_t bar = list.find('|');
    const std::string_view entry = list.substr(0, bar);
    // With no bar left the whole list was the entry; npos + 1 would wrap to 0, remove nothing and
    // keep the caller's loop from ending.
    list.remove_prefix(bar == std::string_view::npos ? list.size() : bar + 1);
    return entry;
}

}  // namespace

void BuildFilter(std::string_view extensions, std::string_view typeNames, std::string* filter,
                 std::string* defaultExtension)
{
    std::string lower(extensions);
    // The unsigned char parameter keeps bytes above 0x7F from reaching tolower as negative values,
    // which is undefined.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    std::string types;
    std::string firstExtension;
    std::string_view restExtensions(lower);
    // The extensions alone drive the loop: surplus type names are ignored, and a missing one
    // leaves an empty name before " (*.doc)".
    while (!restExtensions.empty()) {
        const std::string_view extension = TakeEntry(restExtensions);
        const std::string_view typeName = TakeEntry(typeNames);
        if (firstExtension.empty())
            firstExtension = extension;
        types.append(typeName).append(" (*.").append(extension).append(")|*.");
        types.append(extension).append("|");
    }
    *filter = types + std::string(kAllFiles);
    *defaultExtension = firstExtension;
}

}  // namespace zl::fw
