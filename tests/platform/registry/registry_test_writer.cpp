// Writes `count` values and sub-keys named <prefix><n> below HKEY_CURRENT_USER\Software\Race of
// the store named by ZEPHLINE_REGISTRY, once its standard input reaches its end (so that two
// writers can be started together). Exits 1 at the first call that fails.

#include "platform/registry/registry.h"

#include <cstdio>
#include <cstdlib>
#include <string>

using namespace zl::reg;

int main(int argc, char** argv)
{
    if (argc != 3)
        return 2;
    const std::string prefix = argv[1];
    const int count = std::atoi(argv[2]);
    while (std::getchar() != EOF) {
    }
    for (int i = 0; i < count; ++i) {
        const std::string name = prefix + std::to_string(i);
        HKEY race = nullptr;
        HKEY child = nullptr;
        if (RegCreateKeyEx(HKEY_CURRENT_USER, "Software\\Race", &race) != ERROR_SUCCESS ||
            RegSetValueEx(race, name, REG_BINARY,
                          reinterpret_cast<const std::uint8_t*>(name.data()),
                          static_cast<std::uint32_t>(name.size())) != ERROR_SUCCESS ||
            RegCreateKeyEx(race, name, &child) != ERROR_SUCCESS) {
            std::fprintf(stderr, "%s failed\n", name.c_str());
            return 1;
        }
        (void)RegCloseKey(child);
        (void)RegCloseKey(race);
    }
    return 0;
}
