#pragma once

// The dial sequence of one calling card: seven steps between the location's prefix and
// suffix, each a token; "Wait" carries its seconds (code 100 + n, 1 <= n <= 999).

#include "dialing/store/dial_records.h"
#include "platform/ui/dialogs/dialog.h"

#include <array>
#include <cstdint>

namespace zl::dialing {

class CDlgDialSequence : public ui::Dialog {
public:
    static constexpr std::uint16_t kWait = 100;

    explicit CDlgDialSequence(QWidget* parent = nullptr);

    bool OnInitDialog() override;
    void OnOK() override;

    // Set before DoModal, read after it; Cancel leaves it as given.
    std::array<std::uint16_t, kDialSequenceSteps> m_step{};

private:
    void OnTokenChosen(std::size_t row);
    void ShowSeconds(std::size_t row, bool shown);
};

}  // namespace zl::dialing
