#include "platform/ui/dialogs/find_dialog.h"

#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog_builder.h"

namespace zl::ui {

FindDialog::FindDialog(QWidget* owner, std::string_view findWhat, unsigned flags,
                       std::function<void(unsigned)> notify)
    : QDialog(owner), m_notify(std::move(notify))
{
    setAttribute(Qt::WA_DeleteOnClose);
    DialogBuilder b(this, "Find");
    zl::ui::Edit* what = b.Edit(kFindWhatId, "Fi&nd what:");
    what->SetWindowText(findWhat);
    b.Check(kFindWholeWordId, "Match &whole word only")->SetCheck((flags & FR_WHOLEWORD) != 0);
    b.Check(kFindMatchCaseId, "Match &case")->SetCheck((flags & FR_MATCHCASE) != 0);
    DialogBuilder direction = b.Group("Direction");
    const std::vector<RadioButton*> radios = direction.Radios(
        {{kFindUpId, "&Up"}, {kFindDownId, "&Down"}});
    radios[(flags & FR_DOWN) != 0 ? 1 : 0]->SetCheck(BST_CHECKED);
    b.Buttons({{IDOK, "&Find Next", true}, {IDCANCEL, "Cancel"}});

    auto* findNext = findControl<QPushButton>(this, IDOK);
    findNext->setEnabled(!findWhat.empty());
    connect(what, &QLineEdit::textChanged, findNext,
            [findNext](const QString& text) { findNext->setEnabled(!text.isEmpty()); });
    connect(findNext, &QPushButton::clicked, this, [this] {
        if (m_notify)
            m_notify(FR_FINDNEXT);
    });
    connect(findControl<QPushButton>(this, IDCANCEL), &QPushButton::clicked, this,
            &QDialog::reject);
}

std::string FindDialog::GetFindString() const
{
    return findControl<Edit>(this, kFindWhatId)->GetWindowText();
}

bool FindDialog::SearchDown() const
{
    return findControl<RadioButton>(this, kFindDownId)->GetCheck() == BST_CHECKED;
}

bool FindDialog::MatchCase() const
{
    return findControl<CheckBox>(this, kFindMatchCaseId)->GetCheck() == BST_CHECKED;
}

bool FindDialog::MatchWholeWord() const
{
    return findControl<CheckBox>(this, kFindWholeWordId)->GetCheck() == BST_CHECKED;
}

// Closing by any way (Cancel, Escape, the window's close button, the owner) is reported once.
void FindDialog::done(int result)
{
    QDialog::done(result);
    if (m_terminated)
        return;
    m_terminated = true;
    if (m_notify)
        m_notify(FR_DIALOGTERM);
}

}  // namespace zl::ui
