/*
 * Runs the log-on's questions as modal dialogs that work directly on the caller's settings, and
 * reports whether OK ended them.
 */
#include "engine/prompts/dialog_login_prompt.h"

#include "engine/prompts/login_dlg.h"
#include "engine/prompts/password_dlg.h"

#include "platform/ui/controls/win_codes.h"

#include <QApplication>
#include <QWidget>

namespace zl::engine {

namespace {

// Falls back to the active window when no widget has the focus; with neither, the result is null
// and the dialog gets no parent.
QWidget* focusWindow()
{
    if (QWidget* focus = QApplication::focusWidget())
        return focus->window();
    return QApplication::activeWindow();
}

}  // namespace

bool DialogLoginPrompt::AskLogin(SiteSettings& settings, const std::string& prompt)
{
    LoginDlg dialog(focusWindow(), &settings, false);
    dialog.m_prompt = prompt;
    return dialog.DoModal() == zl::ui::IDOK;
}

bool DialogLoginPrompt::AskPassword(SiteSettings& settings, bool firewall,
                                    const std::string& prompt)
{
    PasswordDlg dialog(focusWindow(), &settings, firewall);
    dialog.m_prompt = prompt;
    return dialog.DoModal() == zl::ui::IDOK;
}

}  // namespace zl::engine
