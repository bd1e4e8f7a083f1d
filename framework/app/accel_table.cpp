/*
 * Wraps one accelerator-table handle, which Detach and Destroy both reset to null so that it is
 * not freed twice through this object.
 */
#include "framework/app/accel_table.h"

#include <utility>

namespace zl::fw {

zl::ui::HACCEL CAccelTable::Detach()
{
    return std::exchange(m_hAccel, nullptr);
}

bool CAccelTable::Create(const ACCEL* entries, int count)
{
    m_hAccel = zl::ui::CreateAcceleratorTable(entries, count);
    return m_hAccel != nullptr;
}

void CAccelTable::Destroy()
{
    zl::ui::DestroyAcceleratorTable(std::exchange(m_hAccel, nullptr));
}

ACCEL* CAccelTable::GetEntries(int* count) const
{
    // A null buffer asks only for the number of entries, which sizes the array for the second
    // call.
    const int n = zl::ui::CopyAcceleratorTable(m_hAccel, nullptr, 0);
    if (count != nullptr)
        *count = n;
    if (n == 0)
        return nullptr;
    auto* entries = new ACCEL[static_cast<std::size_t>(n)];
    zl::ui::CopyAcceleratorTable(m_hAccel, entries, n);
    return entries;
}

}  // namespace zl::fw
