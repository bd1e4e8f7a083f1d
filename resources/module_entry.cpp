/*
 * Gives callers outside the module its table through an unmangled C name.
 */
#include "platform/module/module_table.h"

extern "C" ZL_MODULE_EXPORT const zl::ModuleTable* zl_module_tables()
{
    return &zl::localModuleTable();
}
