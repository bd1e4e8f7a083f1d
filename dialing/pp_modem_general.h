#pragma once

// The "General" page of one modem: its port, speaker volume and speaker mode, edited directly
// in the record given (none: the page shows the ports and writes nothing).

#include "dialing/store/dial_records.h"
#include "platform/ui/dialogs/vrel_property_page.h"

namespace zl::dialing {

class CPPModemGeneral : public ui::CVrelPropertyPage {
public:
    explicit CPPModemGeneral(CModemData* modem = nullptr);

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }

    void DoDataExchange(ui::DataExchange* dx) override;
    bool OnInitDialog() override;
    void OnHScroll(unsigned code, int pos, QWidget* control) override;
    void UpdatePageData() override;
    // "On until connected" can be chosen only while the speaker is on.
    void UpdateUI();

private:
    CModemData* m_modem;
    bool m_untilConnected = false;
};

}  // namespace zl::dialing
