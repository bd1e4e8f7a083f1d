#pragma once

// Everything the setup wizard collects and the install sequence needs: one record that lives as
// long as the library is loaded, so a second run starts from what the first one left.

#include <cstddef>
#include <string_view>

namespace zl::setup {

// Install types; a component takes part when its flags share a bit with the type.
inline constexpr int kInstallComplete = 1;
inline constexpr int kInstallTypical = 2;
inline constexpr int kInstallCustom = 4;

inline constexpr std::size_t kComponentRows = 20;

struct ComponentRow {
    char name[50];  // also the script section of its files and its menu entry's title
    char flags;     // bit 0 Complete, bit 1 Typical, bit 2 chosen under Custom; 0 ends the table
    char subFolder[100];  // below the installation folder
    char program[30];     // with a leading backslash; empty when the component has no program
    char description[256];
};

struct TcpIpSettings {
    char useDhcp;
    char ipAddress[20];
    char subnetMask[20];
    char dnsServer[20];
    char altDnsServer[20];
    char gateway[20];
};

struct SetupInfo {
    char userName[100];
    char company[100];
    char emailAddress[100];
    char sourceFolder[260];
    char installFolder[260];
    char programGroup[100];
    char sharedGroup;
    int installType;
    TcpIpSettings tcpIp;
    ComponentRow components[kComponentRows];
};

// The one record, with its initial values.
[[nodiscard]] SetupInfo& setupInfo();
// The initial values, for a test that needs a fresh record.
[[nodiscard]] SetupInfo InitialSetupInfo();

// True when the row's flags share a bit with the install type.
[[nodiscard]] bool TakesPart(const ComponentRow& row, int installType);

// Copies `text` into a field, cut to the field's size less one on a whole UTF-8 character.
void CopyField(char* field, std::size_t size, std::string_view text);
template <std::size_t N>
void CopyField(char (&field)[N], std::string_view text)
{
    CopyField(field, N, text);
}

}  // namespace zl::setup
