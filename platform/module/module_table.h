#pragma once

// The tables of one module, and the static registration objects that fill them. The same
// mechanism serves the program and every loadable module: each binary (program or shared
// object) fills its own table, and a loadable module hands its table out through its entry
// function `zl_module_tables`.

#include "platform/module/accel_template.h"
#include "platform/module/menu_template.h"
#include "platform/module/module.h"

#include <initializer_list>
#include <map>
#include <span>
#include <string>
#include <string_view>

namespace zl {

struct StringResource {
    unsigned id;
    std::string_view text;
};

class ModuleTable {
public:
    void addStrings(std::span<const StringResource> strings)
    {
        for (const StringResource& s : strings)
            m_strings.insert_or_assign(s.id, std::string(s.text));
    }
    void addStrings(std::initializer_list<StringResource> strings)
    {
        addStrings(std::span<const StringResource>(strings.begin(), strings.size()));
    }
    void addDialog(unsigned id, DialogTemplate build) { m_dialogs.insert_or_assign(id, build); }
    void addMenu(unsigned id, MenuTemplate menu) { m_menus.insert_or_assign(id, std::move(menu)); }
    void addAccelerators(unsigned id, AcceleratorTemplate table)
    {
        m_accelerators.insert_or_assign(id, std::move(table));
    }

    // nullptr when there is no such string.
    [[nodiscard]] const std::string* findString(unsigned id) const
    {
        const auto it = m_strings.find(id);
        return it == m_strings.end() ? nullptr : &it->second;
    }
    [[nodiscard]] DialogTemplate findDialog(unsigned id) const
    {
        const auto it = m_dialogs.find(id);
        return it == m_dialogs.end() ? nullptr : it->second;
    }
    [[nodiscard]] const MenuTemplate* findMenu(unsigned id) const
    {
        const auto it = m_menus.find(id);
        return it == m_menus.end() ? nullptr : &it->second;
    }
    [[nodiscard]] const AcceleratorTemplate* findAccelerators(unsigned id) const
    {
        const auto it = m_accelerators.find(id);
        return it == m_accelerators.end() ? nullptr : &it->second;
    }

private:
    // Strings, dialogs, menus and accelerator tables are separate id spaces.
    std::map<unsigned, std::string> m_strings;
    std::map<unsigned, DialogTemplate> m_dialogs;
    std::map<unsigned, MenuTemplate> m_menus;
    std::map<unsigned, AcceleratorTemplate> m_accelerators;
};

// The table of the binary this code is linked into. Hidden, so that the program and each
// shared object keep a table of their own rather than binding to one another's.
[[gnu::visibility("hidden")]] inline ModuleTable& localModuleTable()
{
    static ModuleTable table;
    return table;
}

// The module of a linked shared library, for the library's own code: its own table.
[[gnu::visibility("hidden")]] inline HINSTANCE LinkedLibraryModule()
{
    static const HINSTANCE module = LinkedModule(localModuleTable());
    return module;
}

// Static registration into the binary's own table:
//   const zl::ModuleStrings strings{{1, "text"}, {2, "other"}};
//   const zl::ModuleDialog about{129, &buildAboutBox};
//   const zl::ModuleMenu menu{143, {{"Files", {{32784, "&Retrieve"}, {}, {57632, "&Delete"}}}}};
//   const zl::ModuleAccelerators keys{128, {{"Ctrl+N", 57600}}};
// A registration object in a static library is kept only when its object file is linked in,
// so register in the sources of the program or module itself.
struct ModuleStrings {
    ModuleStrings(std::initializer_list<StringResource> strings)
    {
        localModuleTable().addStrings(strings);
    }
};

struct ModuleDialog {
    ModuleDialog(unsigned id, DialogTemplate build) { localModuleTable().addDialog(id, build); }
};

struct ModuleMenu {
    ModuleMenu(unsigned id, MenuTemplate menu) { localModuleTable().addMenu(id, std::move(menu)); }
};

struct ModuleAccelerators {
    ModuleAccelerators(unsigned id, AcceleratorTemplate table)
    {
        localModuleTable().addAccelerators(id, std::move(table));
    }
};

}  // namespace zl

// The entry function that every loadable module defines and exports:
//   extern "C" ZL_MODULE_EXPORT const zl::ModuleTable* zl_module_tables()
//   { return &zl::localModuleTable(); }
#define ZL_MODULE_EXPORT [[gnu::visibility("default")]]
extern "C" const zl::ModuleTable* zl_module_tables();
