/*
 * Collects a program's URL description as comma-separated strings and writes it to the registry.
 * Each filter carries the index of its command in front; Register uses it to place the filter
 * under the right scheme key and strips it from the stored value. The order of calls therefore
 * matters: a command first, then its filters, and Register last.
 */
#include "framework/url/url_pattern_table.h"

#include "framework/registry/registry_key.h"
#include "platform/registry/registry.h"

#include <cstdio>

namespace zl::fw {

void CUrlPatternTable::AddWildcard(char c, int minimum, int maximum,
                                   std::initializer_list<std::string_view> classes)
{
    // With c '#', minimum 1, maximum -1 and the classes "0-9" and "." the entry becomes
    // "#,1,-1,09..": a range gives its two ends, a single character is written twice.
    std::string entry = std::string(1, c) + "," + std::to_string(minimum) + "," +
                        std::to_string(maximum) + ",";
    for (std::string_view characters : classes) {
        if (characters.size() >= 3 && characters[1] == '-') {
            entry += characters[0];
            entry += characters[2];
        } else {
            for (char member : characters) {
                entry += member;
                entry += member;
            }
        }
    }
    m_wildcards.push_back(std::move(entry));
}

void CUrlPatternTable::AddCommand(std::string_view caption)
{
    m_commands.emplace_back(caption);
}

void CUrlPatternTable::AddFilter(int priority, std::string_view pattern)
{
    const int command = static_cast<int>(m_commands.size()) - 1;
    // For the second command, priority 5 and pattern "HTTP:" are stored as "1,5,HTTP:".
    m_filters.push_back(std::to_string(command) + "," + std::to_string(priority) + "," +
                        std::string(pattern));
}

void CUrlPatternTable::AddUrlType(std::string_view type)
{
    m_urlTypes.emplace_back(type);
}

void CUrlPatternTable::Register(std::string_view typeId, std::string_view classId) const
{
    using zl::reg::HKEY_LOCAL_MACHINE;
    for (std::size_t n = 0; n < m_commands.size(); ++n) {
        CRegistryKey scheme(HKEY_LOCAL_MACHINE, CRegistryKey::Schemes);
        scheme.CreateSubKey(std::string(typeId) + std::to_string(n));
        scheme.SetString("ClsID", classId);
        scheme.SetString("Command", m_commands[n]);

        CRegistryKey filters(scheme);
        filters.CreateSubKey("Filters");
        int counter = 0;
        for (const std::string& filter : m_filters) {
            const std::size_t comma = filter.find(',');
            // The whole index is compared, so command 1 does not take the filters of command 10.
            if (filter.compare(0, comma, std::to_string(n)) != 0)
                continue;
            char name[16];
            // Zero padding keeps the names in the order added when they are sorted as text, "002"
            // before "010".
            std::snprintf(name, sizeof name, "%03d", counter++);
            filters.SetString(name, std::string_view(filter).substr(comma + 1));
        }

        CRegistryKey wildcards(scheme);
        wildcards.CreateSubKey("Wildcards");
        // Each scheme gets the full set, because a lookup reads the wildcards from the scheme's
        // own key.
        for (const std::string& wildcard : m_wildcards) {
            const std::size_t comma = wildcard.find(',');
            wildcards.SetString(std::string_view(wildcard).substr(0, comma),
                                std::string_view(wildcard).substr(comma + 1));
        }
    }
    CRegistryKey(HKEY_LOCAL_MACHINE, CRegistryKey::Clsid).SetString(classId, typeId);
    CRegistryKey urlTypes(HKEY_LOCAL_MACHINE, CRegistryKey::UrlTypes);
    for (const std::string& type : m_urlTypes)
        urlTypes.SetString(type, classId);
}

}  // namespace zl::fw
