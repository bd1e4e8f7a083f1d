/*
 * Copies a text out of the local module's string table by its id.
 */
#include "dialing/library_string.h"

#include "platform/module/module_table.h"

namespace zl::dialing {

std::string LibraryString(unsigned id)
{
    const std::string* text = localModuleTable().findString(id);
    return text != nullptr ? *text : std::string();
}

}  // namespace zl::dialing
