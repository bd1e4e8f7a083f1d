/*
 * Looks up which registered commands accept a word, starts a chosen one and removes a program's
 * registrations. For each scheme key the lookup reads the wildcards and filters and hands them to
 * MatchWholeText, then orders the accepting schemes by priority. The entry strings it returns are
 * what LaunchUrlHandler takes. Nothing is cached between calls, so a change in the registry counts
 * from the next lookup on. Reading goes through ReadOnlyKey, and deleting goes through
 * CRegistryKey.
 */
#include "framework/url/url_handlers.h"

#include "framework/registry/read_only_key.h"
#include "framework/registry/registry_key.h"
#include "framework/url/url_pattern_match.h"
#include "platform/app/launcher.h"

#include <charconv>
#include <optional>

using namespace zl::reg;

namespace zl::fw {

namespace {

// One scheme that accepted the word; a lower priority number is a better match.
struct Handler {
    std::string entry;
    std::string caption;
    int priority = 0;
};

std::string_view UpToCr(std::string_view word)
{
    // Without a CR find() returns npos and the whole word is kept; "abc\rdef" gives "abc".
    return word.substr(0, word.find('\r'));
}

bool EqualNoCase(std::string_view a, std::string_view b)
{
    return UpperAscii(a) == UpperAscii(b);
}

std::string SectionPath(int section)
{
    return CRegistryKey(HKEY_LOCAL_MACHINE, section).BaseKey();
}

// The wildcard characters of a scheme and their definitions, in the registry's order.
void ReadWildcards(const ReadOnlyKey& scheme, std::string& chars, std::vector<std::string>& defs)
{
    // A scheme without this key simply has no wildcards, and its filters then match literals and
    // groups only.
    const std::optional<ReadOnlyKey> wildcards = ReadOnlyKey::Open(scheme.Handle(), "Wildcards");
    if (!wildcards)
        return;
    std::string name;
    for (int i = 0; wildcards->EnumValue(i, name); ++i) {
        // An empty name would add a definition but no character. The two lists must grow together,
        // because a character's index in `chars` selects its definition in `defs`.
        if (name.empty())
            continue;
        chars += UpperAscii(name.substr(0, 1));
        defs.push_back(wildcards->String(name));
    }
}

// The priority of the scheme's first filter that accepts the word.
std::optional<int> AcceptingPriority(const ReadOnlyKey& scheme, std::string_view word)
{
    const std::optional<ReadOnlyKey> filters = ReadOnlyKey::Open(scheme.Handle(), "Filters");
    if (!filters)
        return std::nullopt;
    std::string chars;
    std::vector<std::string> defs;
    ReadWildcards(scheme, chars, defs);
    std::string name;
    for (int i = 0; filters->EnumValue(i, name); ++i) {
        const std::string filter = filters->String(name);
        // A filter reads "priority,pattern": "10,ABC" has priority 10 and pattern "ABC". Only the
        // first comma separates, so the pattern may contain more.
        const std::size_t comma = filter.find(',');
        if (comma == std::string::npos)
            continue;
        int priority = 0;
        const auto [end, error] = std::from_chars(filter.data(), filter.data() + comma, priority);
        // The text before the comma must be a number to its last character; "1x,ABC" is skipped,
        // and so is a number with a blank in front.
        if (error != std::errc() || end != filter.data() + comma)
            continue;
        if (MatchWholeText(word, std::string_view(filter).substr(comma + 1), chars, defs))
            return priority;
    }
    return std::nullopt;
}

}  // namespace

bool FindUrlHandlers(std::string_view word, std::vector<std::string>* entries,
                     std::vector<std::string>* captions)
{
    entries->clear();
    captions->clear();
    const std::string text = UpperAscii(UpToCr(word));
    std::vector<Handler> found;
    if (const std::optional<ReadOnlyKey> schemes = ReadOnlyKey::Open(
            HKEY_LOCAL_MACHINE, SectionPath(CRegistryKey::Schemes))) {
        std::string name;
        for (int i = 0; schemes->EnumKey(i, name); ++i) {
            const std::optional<ReadOnlyKey> scheme = ReadOnlyKey::Open(schemes->Handle(), name);
            if (!scheme)
                continue;
            const std::optional<int> priority = AcceptingPriority(*scheme, text);
            // Priority -1 excludes the scheme. As the first accepting filter decides, such a
            // filter can hold back words that a later one would accept.
            if (priority && *priority != -1)
                found.push_back({scheme->String("ClsID"), scheme->String("Command"), *priority});
        }
    }
    // The registry's own exchange order, kept so that equal priorities come out as they always did.
    for (std::size_t i = 0; i < found.size(); ++i) {
        for (std::size_t j = i + 1; j < found.size(); ++j) {
            // This exchange is not a stable sort: A1, B1, C2 become C2, B1, A1, with A and B
            // swapped although they are equal.
            if (found[i].priority < found[j].priority)
                std::swap(found[i], found[j]);
        }
    }
    for (Handler& handler : found) {
        entries->push_back(std::move(handler.entry));
        captions->push_back(std::move(handler.caption));
    }
    // The strings have been moved out of `found`, but its size and priorities are still valid.
    // Priorities 5, 3 give true; 3, 3 give false, as does an empty list.
    const std::size_t count = found.size();
    return count == 1 || (count >= 2 && found[count - 2].priority > found[count - 1].priority);
}

bool LaunchUrlHandler(std::string_view entry, std::string_view word)
{
    const std::string_view argument = UpToCr(word);
    if (argument.empty() || argument.front() == '-')
        return false;
    std::string program(entry);
    if (!entry.empty() && entry.front() == '{') {
        const std::optional<ReadOnlyKey> server = ReadOnlyKey::Open(
            HKEY_CLASSES_ROOT, "CLSID\\" + std::string(entry) + "\\LocalServer32");
        // An unknown class leaves the program empty, so the call fails below instead of trying to
        // start the class id itself.
        program = server ? server->String("") : std::string();
    }
    if (program.empty())
        return false;
    return zl::launcher().Start(program, {std::string(argument)});
}

void UnregisterUrlHandlers(std::string_view typeId, std::string_view classId)
{
    CRegistryKey schemes(HKEY_LOCAL_MACHINE, CRegistryKey::Schemes);
    // Names are collected first and deleted afterwards, since deleting during an enumeration by
    // index would shift the remaining keys and skip some.
    std::vector<std::string> ours;
    if (const std::optional<ReadOnlyKey> list = ReadOnlyKey::Open(
            HKEY_LOCAL_MACHINE, SectionPath(CRegistryKey::Schemes))) {
        std::string name;
        for (int i = 0; list->EnumKey(i, name); ++i) {
            // For the type id "ABC" the key "ABC12" qualifies, while "ABC" and "ABCD1" do not. The
            // class id must agree as well before a key is taken.
            if (name.size() <= typeId.size() || !EqualNoCase(name.substr(0, typeId.size()), typeId))
                continue;
            const std::string_view number = std::string_view(name).substr(typeId.size());
            if (number.find_first_not_of("0123456789") != std::string_view::npos)
                continue;
            const std::optional<ReadOnlyKey> scheme = ReadOnlyKey::Open(list->Handle(), name);
            if (scheme && EqualNoCase(scheme->String("ClsID"), classId))
                ours.push_back(name);
        }
    }
    for (const std::string& name : ours)
        schemes.DeleteSubKey(name);

    CRegistryKey urlTypes(HKEY_LOCAL_MACHINE, CRegistryKey::UrlTypes);
    std::vector<std::string> types;
    if (const std::optional<ReadOnlyKey> list = ReadOnlyKey::Open(
            HKEY_LOCAL_MACHINE, SectionPath(CRegistryKey::UrlTypes))) {
        std::string name;
        for (int i = 0; list->EnumValue(i, name); ++i) {
            // The value's data holds the class id; its name is the URL type to delete.
            if (EqualNoCase(list->String(name), classId))
                types.push_back(name);
        }
    }
    for (const std::string& type : types)
        urlTypes.DeleteValue(type);

    if (ReadOnlyKey::Open(HKEY_LOCAL_MACHINE, SectionPath(CRegistryKey::Clsid)))
        CRegistryKey(HKEY_LOCAL_MACHINE, CRegistryKey::Clsid).DeleteValue(classId);
}

}  // namespace zl::fw
