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

namespace detail {

// Depth first through `parent`'s children, not entering windows of their own: a dialog or
// sheet opened on `parent` keeps its controls to itself.
inline QWidget* findControlIn(const QObject* parent, int id, const QMetaObject& type)
{
    for (QObject* child : parent->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget == nullptr || widget->isWindow())
            continue;
        if (controlId(widget) == id && type.cast(widget) != nullptr)
            return widget;
        if (QWidget* found = findControlIn(widget, id, type))
            return found;
    }
    return nullptr;
}

}  // namespace detail

// The first control with id `id` among `dialog`'s descendants, leaving out those in windows
// of their own, or nullptr.
template <typename T = QWidget>
T* findControl(const QWidget* dialog, int id)
{
    return static_cast<T*>(detail::findControlIn(dialog, id, T::staticMetaObject));
}

}  // namespace zl::ui
