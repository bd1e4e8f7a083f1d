/*
 * Climbs from the object's run-time meta-object through its superclasses, comparing addresses; the
 * object's own class matches too, and a null argument gives false.
 */
#include "framework/runtime/is_derived_from_class.h"

#include <QMetaObject>
#include <QObject>

namespace zl::fw {

bool IsDerivedFromClass(const QObject* object, const QMetaObject* cls)
{
    if (object == nullptr || cls == nullptr)
        return false;
    for (const QMetaObject* meta = object->metaObject(); meta != nullptr;
         meta = meta->superClass()) {
        if (meta == cls)
            return true;
    }
    return false;
}

}  // namespace zl::fw
