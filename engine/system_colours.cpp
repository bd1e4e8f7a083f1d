#include "engine/system_colours.h"

namespace {

SystemColours& current()
{
    static SystemColours colours;
    return colours;
}

}  // namespace

void SetSystemColours(SystemColours colours)
{
    current() = colours;
}

SystemColours GetSystemColours()
{
    return current();
}
