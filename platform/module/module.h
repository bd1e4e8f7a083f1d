#pragma once

// Resource modules: the program itself, or a library loaded by name from the program's folder.
// A module holds string tables, dialog templates, menus and accelerator tables, addressed by
// separate id spaces.

#include "platform/module/accel_template.h"
#include "platform/module/menu_template.h"

#include <string_view>

class QWidget;

namespace zl {

class Module;
using HINSTANCE = Module*;

// A dialog template: builds the dialog's controls and layouts into `dialog`, each control
// carrying its numeric control id (platform/ui/control_id.h).
using DialogTemplate = void (*)(QWidget* dialog);

// LoadLibrary("Resources.dll") loads libResources.so from the program's folder (that of the
// application context); nullptr when it cannot be loaded. The name is a file name: a ".dll"
// ending (any case) is dropped, and a name with a folder in it is refused.
[[nodiscard]] HINSTANCE LoadLibrary(std::string_view name);
// Frees a loaded module; nullptr and the program's module are left alone.
void FreeLibrary(HINSTANCE module);

// The program's own module.
HINSTANCE ProgramModule();

class ModuleTable;
// The module of a shared library that the program links: its own tables, never freed. The
// library reaches it through LinkedLibraryModule (module_table.h).
HINSTANCE LinkedModule(const ModuleTable& table);

// Copies string `id` into `buffer`, cut to bufferSize - 1 bytes (whole UTF-8 characters) and
// terminated; returns the bytes copied, 0 when there is no such string.
int LoadString(HINSTANCE module, unsigned id, char* buffer, int bufferSize);

// The template registered under `id`, or nullptr.
DialogTemplate FindDialogTemplate(HINSTANCE module, unsigned id);

// The menu or accelerator table registered under `id`, or nullptr; the module keeps it.
const MenuTemplate* FindMenuTemplate(HINSTANCE module, unsigned id);
const AcceleratorTemplate* FindAcceleratorTemplate(HINSTANCE module, unsigned id);

}  // namespace zl
