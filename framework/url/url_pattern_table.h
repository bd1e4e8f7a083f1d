#pragma once

// A program's description of the URLs it handles: wildcards, commands, the patterns (filters) of
// each command and the URL types. The program fills it once; `Register` writes it into the
// suite's URL-handler registry at every start.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace zl::fw {

class CUrlPatternTable {
public:
    // Each class is a range "a-z" (its first and third characters) or a set of characters, each
    // standing for itself. The entry is "c,minimum,maximum," followed by the range pairs.
    void AddWildcard(char c, int minimum, int maximum,
                     std::initializer_list<std::string_view> classes);
    void AddCommand(std::string_view caption);
    // The filter belongs to the command added last; one added before any command has the index
    // -1 and is never registered. A smaller priority is the better match.
    void AddFilter(int priority, std::string_view pattern);
    void AddUrlType(std::string_view type);

    // Writes the description below the suite's key in HKEY_LOCAL_MACHINE: one scheme key
    // <typeId><n> per command with its filters and every wildcard, the class id's type, and the
    // URL types. Existing values are overwritten; nothing is removed.
    void Register(std::string_view typeId, std::string_view classId) const;

    [[nodiscard]] const std::vector<std::string>& Commands() const { return m_commands; }
    [[nodiscard]] const std::vector<std::string>& Filters() const { return m_filters; }
    [[nodiscard]] const std::vector<std::string>& Wildcards() const { return m_wildcards; }
    [[nodiscard]] const std::vector<std::string>& UrlTypes() const { return m_urlTypes; }

private:
    std::vector<std::string> m_commands;
    std::vector<std::string> m_filters;
    std::vector<std::string> m_wildcards;
    std::vector<std::string> m_urlTypes;
};

}  // namespace zl::fw
