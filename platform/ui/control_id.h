#pragma once

// Controls are found by the numeric control ids of their dialog, by code and by tests.

#include <QWidget>

namespace zl::ui {

inline constexpr const char* kControlIdProperty = "controlId";

inline void setControlId(QWidget* control, int id)
{
    control->setProperty(kControlIdProperty, id);
}

inline int controlId(const QWidget* control)
{
    const QVariant id = control->property(kControlIdProperty);
    return id.isValid() ? id.toInt() : 0;
}

// The first descendant of `dialog` with control id `id`, or nullptr.
template <typename T = QWidget>
T* findControl(const QWidget* dialog, int id)
{
    for (T* child : dialog->findChildren<T*>()) {
        if (controlId(child) == id)
            return child;
    }
    return nullptr;
}

}  // namespace zl::ui
