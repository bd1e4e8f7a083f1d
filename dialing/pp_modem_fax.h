#pragma once

// The "Fax" page of one modem: its fax initialization and reset strings, options and transmit
// speeds, edited in the parameters given (none: the page shows nothing and writes nothing).

#include "dialing/store/dial_records.h"
#include "platform/ui/dialogs/vrel_property_page.h"

#include <string>

namespace zl::dialing {

class CPPModemFax : public ui::CVrelPropertyPage {
public:
    explicit CPPModemFax(CFaxParameters* fax = nullptr);

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }

    void DoDataExchange(ui::DataExchange* dx) override;
    bool OnInitDialog() override;
    void UpdatePageData() override;

private:
    void FillSpeeds(int listId, std::uint16_t selectedIndex);

    CFaxParameters* m_fax;
    std::string m_init;
    std::string m_reset;
    bool m_ecmSend = false;
    bool m_ecmReceive = false;
    bool m_compression2D = false;
};

}  // namespace zl::dialing
