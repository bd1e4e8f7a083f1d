#pragma once

// Asks which kind of connection device to add: a telephony modem, a modem on a serial port,
// and for a data application also Winsock. The caller reads the kind after DoModal.

#include "platform/ui/dialogs/dialog.h"

#include <cstdint>

namespace zl::dialing {

class CDlgAddNewDevice : public ui::Dialog {
public:
    explicit CDlgAddNewDevice(QWidget* parent = nullptr);

    void SetOptions(std::uint16_t applicationType, std::uint32_t flags)
    {
        m_applicationType = applicationType;
        m_flags = flags;
    }

    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    std::uint16_t m_kind = 0;  // 0: none

private:
    void TakeKind();

    std::uint16_t m_applicationType = 1;
    std::uint32_t m_flags = 0;
};

}  // namespace zl::dialing
