#pragma once

// The pages of the other kinds of modem: "Pager", "Cellular" and "Voice". They have their
// dialogs and the page base's behaviour only, and edit nothing yet; hosts may build them into
// sheets of their own.

#include "platform/ui/dialogs/vrel_property_page.h"

namespace zl::dialing {

class CPPModemPager : public ui::CVrelPropertyPage {
public:
    CPPModemPager();

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }
};

class CPPModemCellular : public ui::CVrelPropertyPage {
public:
    CPPModemCellular();

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }
};

class CPPModemVoice : public ui::CVrelPropertyPage {
public:
    CPPModemVoice();

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }
};

}  // namespace zl::dialing
