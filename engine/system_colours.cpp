/*
 * Keeps one process-wide colour pair, which holds the header's defaults until SetSystemColours
 * replaces it.
 */
#include "engine/system_colours.h"

namespace zl::engine {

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

}  // namespace zl::engine
