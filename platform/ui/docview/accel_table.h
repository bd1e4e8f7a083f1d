#pragma once

// Accelerator tables by handle, as the frames and the document template keep them: made from
// entries or loaded from a module's table, copied out, destroyed by their owner.

#include "platform/module/accel_template.h"
#include "platform/module/module.h"

namespace zl::ui {

struct AcceleratorTable;
using HACCEL = AcceleratorTable*;

// Null when `count` is not positive or `entries` is null.
[[nodiscard]] HACCEL CreateAcceleratorTable(const ACCEL* entries, int count);
void DestroyAcceleratorTable(HACCEL table);
// Copies up to `count` entries into `entries` (null: none) and answers how many the table
// holds.
int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int count);
// A new table from table `id` of `module` (null: the program's); null when there is none.
[[nodiscard]] HACCEL LoadAccelerators(HINSTANCE module, unsigned id);
// The entries of a table; empty for null.
[[nodiscard]] const AcceleratorTemplate& AcceleratorEntries(HACCEL table);

}  // namespace zl::ui
