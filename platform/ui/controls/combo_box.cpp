/*
 * Lays Win32 combo box calls over QComboBox and undoes the changes Qt makes to selection and edit
 * text on its own. The ListItems base reaches the items through Texts and Insert, and its searches
 * serve SelectString and SetWindowText. Notifications come from Qt's user-action signals and from
 * focus events, so setting the text or selection from code does not send them.
 */
#include "platform/ui/controls/combo_box.h"

#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/typing_limit.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window.h"

#include <QFocusEvent>
#include <QLineEdit>

namespace zl::ui {

ComboBox::ComboBox(Style style, bool sorted, QWidget* parent) : QComboBox(parent), m_sorted(sorted)
{
    setEditable(style == Style::DropDown);
    // Win32 neither adds typed text on Enter nor completes it as the user types.
    setInsertPolicy(QComboBox::NoInsert);
    setDuplicatesEnabled(true);
    setMaxVisibleItems(12);
    if (isEditable()) {
        setCompleter(nullptr);
        // The line edit exists only once the box is editable. Its textEdited signal, unlike
        // textChanged, stays quiet when code sets the text.
        connect(lineEdit(), &QLineEdit::textEdited, this,
                [this] { SendCommand(this, CBN_EDITCHANGE); });
    }
    // Qt emits activated for a user's choice, even of the item already selected, and not for
    // setCurrentIndex.
    connect(this, &QComboBox::activated, this, [this] { SendCommand(this, CBN_SELCHANGE); });
}

ItemText ComboBox::Texts() const
{
    return [this](int index) { return itemText(index); };
}

void ComboBox::Insert(int index, const QString& text)
{
    // QComboBox selects the first item added to an empty box and refills the edit field;
    // Win32 keeps no selection and leaves the edit field alone.
    const int selected = currentIndex();
    // Read before the insertion, because the automatic selection would overwrite it.
    const QString edit = isEditable() ? currentText() : QString();
    insertItem(index, text);
    // Undoes only a selection the insertion itself made; an earlier one stays on its item, even if
    // that item's index moves.
    if (selected < 0 && currentIndex() >= 0) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(edit);
    }
}

int ComboBox::DeleteString(int index)
{
    if (index < 0 || index >= count())
        return CB_ERR;
    // Must be noted before the removal, since removeItem moves the current index to a neighbouring
    // item.
    const bool wasSelected = index == currentIndex();
    const QString edit = isEditable() ? currentText() : QString();
    removeItem(index);
    if (wasSelected) {
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(edit);
    }
    return count();
}

void ComboBox::ResetContent()
{
    clear();
}

int ComboBox::GetCount() const
{
    return count();
}

int ComboBox::GetCurSel() const
{
    return currentIndex();
}

int ComboBox::SetCurSel(int index)
{
    if (index < 0 || index >= count()) {
        // If nothing was selected, this changes nothing and typed text would remain, so the edit
        // field is emptied separately.
        setCurrentIndex(-1);
        if (isEditable())
            setEditText(QString());
        return CB_ERR;
    }
    setCurrentIndex(index);
    return index;
}

std::string ComboBox::GetLBText(int index) const
{
    return itemText(index).toStdString();
}

std::uintptr_t ComboBox::GetItemData(int index) const
{
    // An item without data and a bad index both read as 0, so 0 cannot tell them apart from a
    // stored 0.
    return static_cast<std::uintptr_t>(itemData(index).toULongLong());
}

bool ComboBox::SetItemData(int index, std::uintptr_t data)
{
    if (index < 0 || index >= count())
        return false;
    setItemData(index, QVariant::fromValue(static_cast<qulonglong>(data)));
    return true;
}

int ComboBox::SelectString(int start, std::string_view prefix)
{
    const int index = FindString(start, prefix);
    if (index != CB_ERR)
        setCurrentIndex(index);
    return index;
}

void ComboBox::SetWindowText(std::string_view text)
{
    // In a drop-down list, text that matches no item makes the search return CB_ERR, and SetCurSel
    // then clears the selection.
    if (isEditable())
        setEditText(ToQString(text));
    else
        SetCurSel(FindStringExact(-1, text));
}

std::string ComboBox::GetWindowText() const
{
    return currentText().toStdString();
}

void ComboBox::LimitText(int maxChars)
{
    if (isEditable())
        LimitTyping(lineEdit(), maxChars);
}

void ComboBox::focusInEvent(QFocusEvent* event)
{
    QComboBox::focusInEvent(event);
    // Opening or closing the box's own list also moves the focus; the user has not left the
    // control, so that is not reported.
    if (event->reason() != Qt::PopupFocusReason)
        SendCommand(this, CBN_SETFOCUS);
}

void ComboBox::focusOutEvent(QFocusEvent* event)
{
    QComboBox::focusOutEvent(event);
    if (event->reason() != Qt::PopupFocusReason)
        SendCommand(this, CBN_KILLFOCUS);
}

}  // namespace zl::ui
