#include "browser/listing/properties_sheet.h"

namespace zl::browser {

namespace {
PropertiesSheet* g_sheet = nullptr;
}  // namespace

void SetPropertiesSheet(PropertiesSheet* sheet)
{
    g_sheet = sheet;
}

PropertiesSheet* GetPropertiesSheet()
{
    return g_sheet;
}

}  // namespace zl::browser
