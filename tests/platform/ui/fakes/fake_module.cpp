// The module API's answers for UI tests, which build every dialog from a function: a program
// module without strings or templates.

#include "platform/module/module.h"

namespace zl {

namespace {
char g_programModule;
}

HINSTANCE LoadLibrary(std::string_view)
{
    return nullptr;
}

void FreeLibrary(HINSTANCE) {}

HINSTANCE ProgramModule()
{
    return reinterpret_cast<HINSTANCE>(&g_programModule);
}

int LoadString(HINSTANCE, unsigned, char* buffer, int bufferSize)
{
    if (buffer != nullptr && bufferSize > 0)
        buffer[0] = '\0';
    return 0;
}

DialogTemplate FindDialogTemplate(HINSTANCE, unsigned)
{
    return nullptr;
}

}  // namespace zl
