/*
 * Runs a dialog on a QDialog frame that is made anew from the template for each DoModal or Create.
 * CreateFrame builds and attaches the frame, OnInitDialog loads the controls, and OK or Cancel
 * arrive through OnCommand and end in EndDialog.
 */
#include "platform/ui/dialogs/dialog.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/modal_run.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/screenshot.h"

#include <QDialog>
#include <QLayout>

namespace zl::ui {

// The dialog window: closing it (Esc, the title bar) is a click on Cancel, which the dialog
// object may refuse.
class Dialog::Frame : public QDialog {
public:
    Frame(Dialog* owner, QWidget* parent) : QDialog(parent), m_owner(owner)
    {
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    }

    // The base reject is not called, so the frame stays open unless the command leads to
    // EndDialog.
    void reject() override { m_owner->OnCommand(BN_CLICKED, IDCANCEL); }

private:
    Dialog* m_owner;
};

Dialog::Dialog(unsigned templateId, QWidget* parent, HINSTANCE module)
    : m_template{templateId, module, nullptr}, m_parent(parent)
{
}

Dialog::Dialog(DialogTemplate build, QWidget* parent)
    : m_template{0, nullptr, build}, m_parent(parent)
{
}

Dialog::~Dialog()
{
    DestroyWindow();
}

bool Dialog::CreateFrame()
{
    DestroyWindow();
    const DialogTemplate build = m_template.Resolve();
    if (build == nullptr)
        return false;
    auto* frame = new Frame(this, OwnerOrMainWnd(m_parent));
    build(frame);
    if (QLayout* layout = frame->layout())
        layout->setSizeConstraint(QLayout::SetFixedSize);
    m_frame = frame;
    // Reset before OnInitDialog runs, because that may already call EndDialog.
    m_ended = false;
    m_result = 0;
    // Attached only after the build, so commands sent while the controls are being created do not
    // reach this dialog.
    Attach(frame);
    return true;
}

int Dialog::DoModal()
{
    if (!CreateFrame())
        return -1;
    m_modal = true;
    OnInitDialog();
    // A dialog ended during OnInitDialog is never shown; its result is returned at once.
    const int result = m_ended ? m_result : RunModal(m_frame);
    m_modal = false;
    delete Detach();
    m_frame = nullptr;
    return result;
}

bool Dialog::Create()
{
    if (!CreateFrame())
        return false;
    OnInitDialog();
    if (m_frame && !m_ended) {
        m_frame->show();
        SaveShotIfWanted(m_frame);
    }
    // True means the frame was made, even if OnInitDialog has already ended the dialog.
    return true;
}

void Dialog::DestroyWindow()
{
    // Deferred, since a modeless dialog may be destroyed from one of its own handlers.
    if (QWidget* frame = Detach()) {
        frame->hide();
        frame->deleteLater();
    }
    m_frame = nullptr;
}

// A modal frame is closed with the result, a modeless one only hidden; its widget lives on until
// DestroyWindow.
void Dialog::EndDialog(int result)
{
    m_ended = true;
    m_result = result;
    if (!m_frame)
        return;
    if (m_modal)
        m_frame->done(result);
    else
        m_frame->hide();
}

bool Dialog::OnInitDialog()
{
    UpdateData(false);
    return true;
}

void Dialog::OnOK()
{
    // If validation fails the dialog stays open, with the focus on the failing field.
    if (UpdateData(true))
        EndDialog(IDOK);
}

void Dialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

bool Dialog::OnCommand(unsigned code, unsigned id)
{
    // Registered handlers come first, so one for IDOK or IDCANCEL replaces the standard reaction.
    if (Window::OnCommand(code, id))
        return true;
    if (code != BN_CLICKED)
        return false;
    if (id == static_cast<unsigned>(IDOK)) {
        OnOK();
        return true;
    }
    if (id == static_cast<unsigned>(IDCANCEL)) {
        OnCancel();
        return true;
    }
    return false;
}

}  // namespace zl::ui
