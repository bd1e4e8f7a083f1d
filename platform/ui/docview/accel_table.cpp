#include "platform/ui/docview/accel_table.h"

#include <algorithm>

namespace zl::ui {

struct AcceleratorTable {
    AcceleratorTemplate entries;
};

HACCEL CreateAcceleratorTable(const ACCEL* entries, int count)
{
    if (entries == nullptr || count <= 0)
        return nullptr;
    return new AcceleratorTable{AcceleratorTemplate(entries, entries + count)};
}

void DestroyAcceleratorTable(HACCEL table)
{
    delete table;
}

int CopyAcceleratorTable(HACCEL table, ACCEL* entries, int count)
{
    if (table == nullptr)
        return 0;
    if (entries != nullptr && count > 0) {
        const auto n = std::min<std::size_t>(static_cast<std::size_t>(count),
                                             table->entries.size());
        std::copy_n(table->entries.begin(), n, entries);
    }
    return static_cast<int>(table->entries.size());
}

HACCEL LoadAccelerators(HINSTANCE module, unsigned id)
{
    const AcceleratorTemplate* table = FindAcceleratorTemplate(
        module != nullptr ? module : ProgramModule(), id);
    if (table == nullptr || table->empty())
        return nullptr;
    return new AcceleratorTable{*table};
}

const AcceleratorTemplate& AcceleratorEntries(HACCEL table)
{
    static const AcceleratorTemplate none;
    return table != nullptr ? table->entries : none;
}

}  // namespace zl::ui
