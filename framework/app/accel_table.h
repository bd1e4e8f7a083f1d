#pragma once

// CAccelTable: one accelerator-table handle. It does not own the table: Destroy frees it,
// Detach hands it on, and the destructor leaves it alone.

#include "platform/ui/docview/accel_table.h"

namespace zl::fw {

class CAccelTable {
public:
    CAccelTable() = default;

    void Attach(zl::ui::HACCEL table) { m_hAccel = table; }
    zl::ui::HACCEL Detach();
    bool Create(const ACCEL* entries, int count);
    void Destroy();
    // A copy of the entries, allocated with new[] (the caller deletes it), and their count;
    // null without a table.
    [[nodiscard]] ACCEL* GetEntries(int* count) const;

private:
    zl::ui::HACCEL m_hAccel = nullptr;
};

}  // namespace zl::fw
