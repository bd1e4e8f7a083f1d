#include "platform/ui/dialogs/vrel_runtime_class.h"

#include <map>
#include <string>

namespace zl::ui {

namespace {

std::map<std::string, const VrelRuntimeClass*, std::less<>>& Registry()
{
    static std::map<std::string, const VrelRuntimeClass*, std::less<>> registry;
    return registry;
}

}  // namespace

bool VrelRuntimeClass::IsDerivedFrom(const VrelRuntimeClass& other) const
{
    for (const VrelRuntimeClass* cls = this; cls != nullptr; cls = cls->base) {
        if (cls == &other)
            return true;
    }
    return false;
}

CVrelPropertyPage* VrelRuntimeClass::CreateObject() const
{
    return create != nullptr ? create() : nullptr;
}

const VrelRuntimeClass* VrelRuntimeClass::FromName(std::string_view name)
{
    const auto it = Registry().find(name);
    return it != Registry().end() ? it->second : nullptr;
}

VrelClassRegistration::VrelClassRegistration(const VrelRuntimeClass& cls)
{
    Registry().insert_or_assign(cls.className, &cls);
}

}  // namespace zl::ui
