#pragma once

// The maker's property page base. A page builds its controls and loads its data the first time
// it is shown; when the sheet's changes are accepted, every page whose window was made saves in
// UpdatePageData, whether or not it was marked modified. Pages carry a run-time class for kind
// tests and creation by name.

#include "platform/ui/dialogs/property_page.h"
#include "platform/ui/dialogs/vrel_runtime_class.h"

namespace zl::ui {

class CVrelPropertyPage : public PropertyPage {
public:
    explicit CVrelPropertyPage(unsigned templateId, HINSTANCE module = nullptr);
    explicit CVrelPropertyPage(DialogTemplate build, unsigned templateId = 0);

    [[nodiscard]] static const VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] virtual const VrelRuntimeClass& GetRuntimeClass() const { return RuntimeClass(); }
    [[nodiscard]] bool IsKindOf(const VrelRuntimeClass& cls) const
    {
        return GetRuntimeClass().IsDerivedFrom(cls);
    }

    // The save hook.
    virtual void UpdatePageData() {}

    bool OnApply() override;
};

// `page` as a `T` when its run-time class is T's or derives from it, else nullptr.
template <typename T>
T* VrelPageCast(SheetPage* page)
{
    auto* vrel = dynamic_cast<CVrelPropertyPage*>(page);
    return vrel != nullptr && vrel->IsKindOf(T::RuntimeClass()) ? static_cast<T*>(vrel) : nullptr;
}

}  // namespace zl::ui
