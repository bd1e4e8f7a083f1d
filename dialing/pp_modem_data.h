#pragma once

// The "Data" page of one modem: its four initialization strings and whether they are meant
// for hardware handshaking, edited in the parameters given (none: nothing is written).

#include "dialing/store/dial_records.h"
#include "platform/ui/dialogs/vrel_property_page.h"

#include <array>
#include <string>

namespace zl::dialing {

class CPPModemData : public ui::CVrelPropertyPage {
public:
    explicit CPPModemData(CDataParameters* data = nullptr);

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }

    void DoDataExchange(ui::DataExchange* dx) override;
    bool OnInitDialog() override;
    void UpdatePageData() override;

private:
    CDataParameters* m_data;
    std::array<std::string, kInitStrings> m_init;
    bool m_hardwareHandshaking = false;
};

}  // namespace zl::dialing
