/*
 * Routes reads and writes of integer profile values through two replaceable function pointers.
 * Until SetWizardProfile is called they lead to a map in memory, keyed by section and entry, whose
 * values last only as long as the process.
 */
#include "framework/propsht/wizard_profile.h"

#include <map>
#include <string>
#include <utility>

namespace {

std::map<std::pair<std::string, std::string>, int>& Memory()
{
    // Built on the first call, so it exists even for a caller that runs during static
    // initialization.
    static std::map<std::pair<std::string, std::string>, int> values;
    return values;
}

int ReadMemory(const char* section, const char* entry, int defaultValue)
{
    const auto it = Memory().find({section, entry});
    return it != Memory().end() ? it->second : defaultValue;
}

bool WriteMemory(const char* section, const char* entry, int value)
{
    Memory()[{section, entry}] = value;
    return true;
}

ProfileIntReader g_read = ReadMemory;
ProfileIntWriter g_write = WriteMemory;

}  // namespace

void SetWizardProfile(ProfileIntReader read, ProfileIntWriter write)
{
    // Each null pointer restores its own memory default independently; stored values are not
    // carried over.
    g_read = read != nullptr ? read : ReadMemory;
    g_write = write != nullptr ? write : WriteMemory;
}

int GetWizardProfileInt(const char* section, const char* entry, int defaultValue)
{
    return g_read(section, entry, defaultValue);
}

bool WriteWizardProfileInt(const char* section, const char* entry, int value)
{
    return g_write(section, entry, value);
}
