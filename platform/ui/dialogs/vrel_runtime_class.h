#pragma once

// The run-time class of the maker's page bases: a kind test along the base chain, and creation
// by class name for the classes that register a creation function.

#include <string_view>

namespace zl::ui {

class CVrelPropertyPage;

struct VrelRuntimeClass {
    const char* className;
    const VrelRuntimeClass* base;    // nullptr for the root
    CVrelPropertyPage* (*create)();  // nullptr: not creatable

    [[nodiscard]] bool IsDerivedFrom(const VrelRuntimeClass& other) const;
    // A new object of the class, nullptr when it is not creatable. The caller owns it.
    [[nodiscard]] CVrelPropertyPage* CreateObject() const;
    // A registered class by name, nullptr when none has the name.
    [[nodiscard]] static const VrelRuntimeClass* FromName(std::string_view name);
};

// Static registration of a class, so that it can be created by name:
//   const zl::ui::VrelClassRegistration registration{CPPLocationSetup::RuntimeClass()};
struct VrelClassRegistration {
    explicit VrelClassRegistration(const VrelRuntimeClass& cls);
};

}  // namespace zl::ui
