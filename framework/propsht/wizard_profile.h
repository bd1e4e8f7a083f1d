#pragma once

// Where the wizard pages keep the program profile value "Settings"/"Wizard" (1: show the
// wizard, 0: the user asked not to). The application connects its profile functions; until
// then the value lives in memory.

using ProfileIntReader = int (*)(const char* section, const char* entry, int defaultValue);
using ProfileIntWriter = bool (*)(const char* section, const char* entry, int value);

void SetWizardProfile(ProfileIntReader read, ProfileIntWriter write);

[[nodiscard]] int GetWizardProfileInt(const char* section, const char* entry, int defaultValue);
bool WriteWizardProfileInt(const char* section, const char* entry, int value);
