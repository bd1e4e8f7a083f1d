#pragma once

// Dialogs in MFC's manner: built from a template (looked up by id in a resource module, or
// given as a function), initialised in OnInitDialog, closed by OnOK and OnCancel through
// EndDialog with any result code. Modal (DoModal) or modeless (Create). A dialog without a
// parent is owned by the application's main window when there is one.

#include "platform/ui/controls/window.h"
#include "platform/ui/dialogs/dialog_template.h"

#include <QDialog>
#include <QPointer>

namespace zl::ui {

class Dialog : public Window {
public:
    // Template `templateId` of `module` (nullptr: the program's own).
    explicit Dialog(unsigned templateId, QWidget* parent = nullptr, HINSTANCE module = nullptr);
    // A dialog built by `build`.
    explicit Dialog(DialogTemplate build, QWidget* parent = nullptr);
    ~Dialog() override;

    // The code given to EndDialog; -1 when the template cannot be found.
    int DoModal();
    // Shows the dialog modeless; false when the template cannot be found.
    bool Create();
    void DestroyWindow();
    void EndDialog(int result);

    // The default loads the controls (UpdateData(false)) and returns true.
    virtual bool OnInitDialog();
    // The default saves and validates the controls and ends with IDOK; a validation failure
    // keeps the dialog open.
    virtual void OnOK();
    virtual void OnCancel();

    // Clicks on IDOK and IDCANCEL reach OnOK and OnCancel unless the message map has them.
    bool OnCommand(unsigned code, unsigned id) override;

    [[nodiscard]] QWidget* GetParentWindow() const { return m_parent.data(); }
    [[nodiscard]] unsigned TemplateId() const { return m_template.id; }

private:
    class Frame;
    bool CreateFrame();

    TemplateRef m_template;
    QPointer<QWidget> m_parent;
    QPointer<QDialog> m_frame;
    bool m_modal = false;
    bool m_ended = false;
    int m_result = 0;
};

}  // namespace zl::ui
