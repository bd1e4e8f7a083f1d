/*
 * Opens resource libraries and looks up strings, dialogs, menus and accelerators in them by id. A
 * Module pairs a dlopen handle with the table that the library's entry function returns; the
 * program and linked libraries use the same type with a null handle. The lookups go through that
 * table and treat a null module as one without resources. What the Find functions return for a
 * loaded module points into that library, so it must not be used after FreeLibrary.
 */
#include "platform/module/module.h"

#include "platform/app/app_context.h"
#include "platform/module/module_table.h"

#include <QLoggingCategory>

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

namespace zl {

namespace {

Q_LOGGING_CATEGORY(lcModule, "zl.module", QtInfoMsg)

}  // namespace

class Module {
public:
    Module(void* handle, const ModuleTable* table) : m_handle(handle), m_table(table) {}
    Module(const Module&) = delete;
    Module& operator=(const Module&) = delete;
    ~Module()
    {
        // Unloads the library's code and the table within it, once no other dlopen reference holds
        // it.
        if (m_handle)
            dlclose(m_handle);
    }

    [[nodiscard]] bool isProgram() const { return m_handle == nullptr; }
    [[nodiscard]] const ModuleTable& table() const { return *m_table; }

private:
    void* m_handle;  // nullptr for the program itself
    const ModuleTable* m_table;
};

namespace {

bool endsWithDll(std::string_view name)
{
    constexpr std::string_view dll = ".dll";
    // The strict comparison leaves a name that is just ".dll" unmatched, so the suffix is never
    // cut down to an empty name.
    return name.size() > dll.size() &&
           std::equal(dll.begin(), dll.end(), name.end() - dll.size(), [](char a, char b) {
               return a == std::tolower(static_cast<unsigned char>(b));
           });
}

// "Resources.dll" -> "libResources.so"; "" for a name that is not a plain file name.
std::string sharedObjectName(std::string_view name)
{
    if (endsWithDll(name))
        name.remove_suffix(4);
    if (name.empty() || name.find_first_of("/\\") != std::string_view::npos)
        return {};
    return "lib" + std::string(name) + ".so";
}

// Cut `text` to at most `limit` bytes without splitting a UTF-8 sequence.
std::size_t wholeCharacters(const std::string& text, std::size_t limit)
{
    if (text.size() <= limit)
        return text.size();
    // text[cut] is the first byte left out. If it is a continuation byte, the cut would split a
    // character and moves back to its lead byte: "aé" (61 C3 A9) with limit 2 is cut to 1.
    std::size_t cut = limit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
        --cut;
    return cut;
}

}  // namespace

HINSTANCE LoadLibrary(std::string_view name)
{
    const std::string file = sharedObjectName(name);
    const std::string& folder = appContext().programFolder();
    // Without a folder dlopen would search the system's library path.
    if (file.empty() || folder.empty())
        return nullptr;
    const std::string path = (std::filesystem::path(folder) / file).string();
    // RTLD_NOW makes unresolved symbols fail here and not at a later call. RTLD_LOCAL keeps each
    // module's symbols, such as the entry function they all share by name, out of the others'
    // lookups. The static registration objects run inside dlopen, so the table is filled on
    // return.
    void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        qCDebug(lcModule, "LoadLibrary: %s", dlerror());
        return nullptr;
    }
    const auto entry = reinterpret_cast<const ModuleTable* (*)()>(
        dlsym(handle, "zl_module_tables"));
    const ModuleTable* table = entry ? entry() : nullptr;
    if (!table) {
        qCDebug(lcModule, "LoadLibrary: %s holds no module tables", path.c_str());
        dlclose(handle);
        return nullptr;
    }
    // Each successful call makes a new Module, even for a library already loaded, and each needs
    // its own FreeLibrary.
    return new Module(handle, table);
}

void FreeLibrary(HINSTANCE module)
{
    // A null handle also marks linked modules, so they are left alone too.
    if (module && !module->isProgram())
        delete module;
}

HINSTANCE ProgramModule()
{
    static Module program(nullptr, &localModuleTable());
    return &program;
}

HINSTANCE LinkedModule(const ModuleTable& table)
{
    // Allocates on every call; LinkedLibraryModule keeps the result in a static, so a library
    // makes just one.
    return new Module(nullptr, &table);
}

int LoadString(HINSTANCE module, unsigned id, char* buffer, int bufferSize)
{
    if (!buffer || bufferSize <= 0)
        return 0;
    const std::string* text = module ? module->table().findString(id) : nullptr;
    // One byte is kept for the terminator; a buffer of size 1 receives only that.
    const std::size_t length =
        text ? wholeCharacters(*text, static_cast<std::size_t>(bufferSize) - 1) : 0;
    if (length > 0)
        std::memcpy(buffer, text->data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

DialogTemplate FindDialogTemplate(HINSTANCE module, unsigned id)
{
    return module ? module->table().findDialog(id) : nullptr;
}

const MenuTemplate* FindMenuTemplate(HINSTANCE module, unsigned id)
{
    return module ? module->table().findMenu(id) : nullptr;
}

const AcceleratorTemplate* FindAcceleratorTemplate(HINSTANCE module, unsigned id)
{
    return module ? module->table().findAccelerators(id) : nullptr;
}

}  // namespace zl
