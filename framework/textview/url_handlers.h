#pragma once

// The suite's URL handlers as the colour text view asks for them: which registered commands
// accept a word, and starting one with the word. The registry-backed provider is installed
// by the program; without one there are no handlers.

#include <string>
#include <string_view>
#include <vector>

namespace zl::fw {

class UrlHandlerProvider {
public:
    virtual ~UrlHandlerProvider() = default;
    // Fills `entries` and `captions` (emptied first) with every command that accepts the
    // whole word, the best match last; true when the last one is the single best match.
    virtual bool FindUrlHandlers(std::string_view word, std::vector<std::string>& entries,
                                 std::vector<std::string>& captions) = 0;
    // Starts the program that `entry` names with the word; false when it cannot be started.
    virtual bool LaunchUrlHandler(const std::string& entry, std::string_view word, int show) = 0;
};

// Installs `provider` (nullptr: none) and returns the one it replaces.
UrlHandlerProvider* SetUrlHandlerProvider(UrlHandlerProvider* provider);

bool FindUrlHandlers(std::string_view word, std::vector<std::string>& entries,
                     std::vector<std::string>& captions);
bool LaunchUrlHandler(const std::string& entry, std::string_view word, int show);

}  // namespace zl::fw
