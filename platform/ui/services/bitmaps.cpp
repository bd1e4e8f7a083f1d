/*
 * Keeps pixmaps in one map keyed by module and id. Registering and loading both pass the module
 * through Normal, so nullptr and ProgramModule() reach the same entry.
 */
#include "platform/ui/services/bitmaps.h"

#include <map>
#include <utility>

namespace zl::ui {

namespace {

using Key = std::pair<HINSTANCE, unsigned>;

std::map<Key, QPixmap>& Table()
{
    static std::map<Key, QPixmap> table;
    return table;
}

HINSTANCE Normal(HINSTANCE module)
{
    return module != nullptr ? module : ProgramModule();
}

}  // namespace

void RegisterBitmap(HINSTANCE module, unsigned id, const QPixmap& bitmap)
{
    // Registering a pair again replaces its pixmap.
    Table()[{Normal(module), id}] = bitmap;
}

QPixmap LoadBitmap(HINSTANCE module, unsigned id)
{
    const auto it = Table().find({Normal(module), id});
    return it != Table().end() ? it->second : QPixmap();
}

}  // namespace zl::ui
