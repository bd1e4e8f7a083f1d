/*
 * Keeps one provider pointer for the whole program and forwards lookups and launches to it; the
 * pointer is not owned here, so whoever installs a provider must keep it alive until it is
 * replaced.
 */
#include "framework/textview/url_handlers.h"

#include <utility>

namespace zl::fw {

namespace {

UrlHandlerProvider*& Current()
{
    static UrlHandlerProvider* provider = nullptr;
    return provider;
}

}  // namespace

UrlHandlerProvider* SetUrlHandlerProvider(UrlHandlerProvider* provider)
{
    return std::exchange(Current(), provider);
}

bool FindUrlHandlers(std::string_view word, std::vector<std::string>& entries,
                     std::vector<std::string>& captions)
{
    // Emptied here too, so that no old results remain when no provider is installed.
    entries.clear();
    captions.clear();
    return Current() != nullptr && Current()->FindUrlHandlers(word, entries, captions);
}

bool LaunchUrlHandler(const std::string& entry, std::string_view word, int show)
{
    return Current() != nullptr && Current()->LaunchUrlHandler(entry, word, show);
}

}  // namespace zl::fw
