#pragma once

// A dialog whose controls have context help (F1 and "What's This?").

#include "framework/helpdialog/context_help.h"
#include "platform/ui/dialogs/dialog.h"

namespace zl::fw {

class CHelpDialog : public zl::ui::Dialog {
public:
    CHelpDialog(unsigned templateId, QWidget* parent, zl::HINSTANCE module = nullptr);
    CHelpDialog(zl::DialogTemplate build, QWidget* parent);

    bool OnInitDialog() override;
    bool OnContextMenu(QWidget* clicked, QPoint screenPos) override;
    bool OnHelpInfo(QWidget* control) override;

    CContextHelp m_help;

private:
    void MapHelp();
};

}  // namespace zl::fw
