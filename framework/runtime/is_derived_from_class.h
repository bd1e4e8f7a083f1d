#pragma once

// Whether an object's class is `cls` or derives from it, following the object's run-time
// class and its bases (the classes must carry Q_OBJECT).

class QObject;
struct QMetaObject;

namespace zl::fw {

[[nodiscard]] bool IsDerivedFromClass(const QObject* object, const QMetaObject* cls);

}  // namespace zl::fw
