/*
 * Builds the setup's one shared SetupInfo from a fixed component table and offers the helpers that
 * read and fill its fields. The rows are copied in table order, so a component's index in the
 * SetupInfo is its place in the table.
 */
#include "setup/setup_info.h"

#include <algorithm>
#include <cstring>

namespace zl::setup {

namespace {

struct Component {
    const char* name;
    // A mask of installation types, tested by TakesPart: 7 (4+2+1) has the bit of a type with
    // value 2, and 5 (4+1) does not.
    char flags;
    const char* program;
    const char* description;
};

// Rows 0 and 1 have roles of their own in the install sequence: the shell extension gets no
// menu entry, and the Wayfile is never started for registration.
constexpr Component kComponents[] = {
    {"Zephline Shell Extension", 7, "\\zpl.exe", "Zephline's object creator"},
    {"Wayfile", 7, "\\wayfile.exe", "Zephline Wayfile"},
    {"Page Viewer", 7, "\\viewer.exe", "Viewer for hypertext pages"},
    {"File Mover", 7, "\\haulmark", "File mover"},
    {"Newsreader", 7, "\\reader.exe", "Newsreader"},
    {"Menu Browser", 7, "\\menus.exe", "Menu Browser"},
    {"Group Chat", 7, "\\chat.exe", "Chat client"},
    {"Talker", 5, "\\talker.exe", "Talker and its daemon"},
    {"User Lookup", 5, "\\lookup.exe", "User lookup and more"},
    {"Remote Search", 5, "\\rsearch.exe", "Search for remote files by name"},
    {"Remote Login", 5, "\\login.exe", "Remote Login"},
};

}  // namespace

SetupInfo InitialSetupInfo()
{
    SetupInfo info{};
    CopyField(info.programGroup, "Zephline 7.0");
    info.sharedGroup = 1;
    info.installType = kInstallComplete;
    info.tcpIp.useDhcp = 1;
    std::size_t row = 0;
    for (const Component& component : kComponents) {
        // Nothing checks `row` against the array's size, so the table must not outgrow
        // info.components.
        ComponentRow& target = info.components[row++];
        CopyField(target.name, component.name);
        target.flags = component.flags;
        CopyField(target.program, component.program);
        CopyField(target.description, component.description);
    }
    return info;
}

SetupInfo& setupInfo()
{
    static SetupInfo info = InitialSetupInfo();
    return info;
}

bool TakesPart(const ComponentRow& row, int installType)
{
    return (row.flags & installType) != 0;
}

// Cuts what does not fit and ends the field with a zero. "abé" is four bytes; a field of 4 has
// room for three, but the byte at index 3 continues the "é", so the length steps back to 2 and
// "ab" is stored.
void CopyField(char* field, std::size_t size, std::string_view text)
{
    if (size == 0)
        return;
    std::size_t length = std::min(text.size(), size - 1);
    // Never end inside a UTF-8 sequence: step back over continuation bytes.
    if (length < text.size()) {
        while (length > 0 && (static_cast<unsigned char>(text[length]) & 0xC0) == 0x80)
            --length;
    }
    std::memcpy(field, text.data(), length);
    field[length] = '\0';
}

}  // namespace zl::setup
