#pragma once

// Asks for the name of a new dialing location.

#include "platform/ui/dialogs/dialog.h"

#include <string>

namespace zl::dialing {

class CDlgNewLocation : public ui::Dialog {
public:
    explicit CDlgNewLocation(QWidget* parent = nullptr);

    void DoDataExchange(ui::DataExchange* dx) override;

    std::string m_name;
};

}  // namespace zl::dialing
