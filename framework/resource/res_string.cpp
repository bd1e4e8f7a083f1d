#include "framework/resource/res_string.h"

namespace zl::fw {

std::string LoadResString(zl::HINSTANCE module, unsigned id)
{
    // A buffer per call rather than one shared static buffer: the result is a copy anyway.
    char buffer[1024];
    buffer[0] = '\0';
    if (module)
        zl::LoadString(module, id, buffer, sizeof buffer);
    return buffer;
}

}  // namespace zl::fw
