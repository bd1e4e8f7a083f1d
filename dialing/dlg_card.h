#pragma once

// The two name dialogs of the card page: the name of a new card, and a card's new name.

#include "platform/ui/dialogs/dialog.h"

#include <string>

namespace zl::dialing {

class CDlgNewCard : public ui::Dialog {
public:
    explicit CDlgNewCard(QWidget* parent = nullptr);
    void DoDataExchange(ui::DataExchange* dx) override;

    std::string m_name;
};

class CDlgRenameCard : public ui::Dialog {
public:
    explicit CDlgRenameCard(QWidget* parent = nullptr);
    void DoDataExchange(ui::DataExchange* dx) override;

    std::string m_name;
};

}  // namespace zl::dialing
