#include "framework/helpdialog/help_dialog.h"

namespace zl::fw {

CHelpDialog::CHelpDialog(unsigned templateId, QWidget* parent, zl::HINSTANCE module)
    : Dialog(templateId, parent, module)
{
    MapHelp();
}

CHelpDialog::CHelpDialog(zl::DialogTemplate build, QWidget* parent) : Dialog(build, parent)
{
    MapHelp();
}

void CHelpDialog::MapHelp()
{
    OnClicked(CContextHelp::ID_WHATS_THIS, [this] { m_help.OnWhatsThis(); });
}

// Linux window managers draw no caption help button, so F1 and the context menu are the ways
// in.
bool CHelpDialog::OnInitDialog()
{
    m_help.Attach(this);
    Dialog::OnInitDialog();
    return true;
}

bool CHelpDialog::OnContextMenu(QWidget* clicked, QPoint screenPos)
{
    m_help.OnContextMenu(clicked, screenPos);
    return true;
}

bool CHelpDialog::OnHelpInfo(QWidget* control)
{
    m_help.OnHelpInfo(control);
    return true;
}

}  // namespace zl::fw
