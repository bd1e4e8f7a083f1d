/*
 * Moves values between dialog controls and variables, in the direction given by Saving(). An
 * exchange function first calls PrepareCtrl, which finds the control and remembers it; the
 * validation functions and Fail then work on that remembered control, so a check has to follow the
 * exchange of its own control. Fail throws to leave the whole list of exchanges at once, and
 * Window::UpdateData turns that into false. A control that is missing or of the wrong kind leaves
 * the variable as it was.
 */
#include "platform/ui/dialogs/data_exchange.h"

#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/typing_limit.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/services/message_box.h"

#include <QButtonGroup>
#include <QLineEdit>

#include <charconv>
#include <type_traits>

namespace zl::ui {

namespace {

// Strips spaces and tabs only. For "  42\t" first is 2 and last is 3, so two characters from index
// 2 remain: "42".
std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// Accepts a number only if it fills the whole trimmed text and fits T. As an int, "+7" gives 7,
// "12ab" fails because parsing stops before the end, and a value too large for T fails with an
// error code.
template <typename T>
bool ParseNumber(const std::string& text, T& value)
{
    const std::string digits = Trimmed(text);
    const char* begin = digits.data();
    const char* end = begin + digits.size();
    if (begin == end || (std::is_unsigned_v<T> && *begin == '-'))
        return false;
    // std::from_chars does not accept a plus sign, so it is skipped here.
    if (*begin == '+')
        ++begin;
    const auto [stop, error] = std::from_chars(begin, end, value);
    return error == std::errc() && stop == end;
}

// long long holds both the int and the unsigned limits without changing them.
std::string Between(long long low, long long high)
{
    return "Please enter an integer between " + std::to_string(low) + " and " +
           std::to_string(high) + ".";
}

template <typename T>
void ExchangeNumber(DataExchange* dx, int id, T& value, const char* message)
{
    QWidget* control = dx->PrepareCtrl(id);
    if (control == nullptr)
        return;
    if (!dx->Saving()) {
        SetWindowText(control, std::to_string(value));
        return;
    }
    // Parsing goes into a local, and Fail does not return, so a bad entry leaves the caller's
    // value unchanged.
    T parsed{};
    if (!ParseNumber(GetWindowText(control), parsed))
        dx->Fail(message);
    value = parsed;
}

}  // namespace

DataExchange::DataExchange(Window* window, bool saveAndValidate)
    : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(window)
{
}

QWidget* DataExchange::PrepareCtrl(int id)
{
    // A failed lookup is remembered as null too, so a failure does not point at the control before
    // it.
    m_lastControl = m_pDlgWnd->GetDlgItem(id);
    return m_lastControl;
}

void DataExchange::Fail(const std::string& message)
{
    QWidget* owner = m_lastControl != nullptr ? m_lastControl->window() : m_pDlgWnd->GetSafeHwnd();
    // The message comes before the focus change, so the field has the focus once the box is
    // closed.
    MessageBox(owner, message, {}, MB_OK | MB_ICONEXCLAMATION);
    Fail();
}

void DataExchange::Fail()
{
    if (m_lastControl != nullptr) {
        m_lastControl->setFocus(Qt::OtherFocusReason);
        if (auto* edit = qobject_cast<QLineEdit*>(m_lastControl))
            edit->selectAll();
        else if (auto* combo = qobject_cast<QComboBox*>(m_lastControl);
                 combo && combo->isEditable())
            combo->lineEdit()->selectAll();
    }
    throw DataExchangeFailure{};
}

void DDX_Text(DataExchange* dx, int id, std::string& value)
{
    QWidget* control = dx->PrepareCtrl(id);
    if (control == nullptr)
        return;
    if (dx->Saving())
        value = GetWindowText(control);
    else
        SetWindowText(control, value);
}

void DDX_Text(DataExchange* dx, int id, unsigned& value)
{
    ExchangeNumber(dx, id, value, "Please enter a positive integer.");
}

void DDX_Text(DataExchange* dx, int id, int& value)
{
    ExchangeNumber(dx, id, value, "Please enter an integer.");
}

void DDX_Check(DataExchange* dx, int id, int& value)
{
    auto* button = qobject_cast<QAbstractButton*>(dx->PrepareCtrl(id));
    if (button == nullptr)
        return;
    if (dx->Saving())
        value = button->isChecked() ? BST_CHECKED : BST_UNCHECKED;
    else
        button->setChecked(value == BST_CHECKED);
}

// Goes through the int version. If the control is missing or is being loaded, state comes back as
// it was and so does value.
void DDX_Check(DataExchange* dx, int id, bool& value)
{
    int state = value ? BST_CHECKED : BST_UNCHECKED;
    DDX_Check(dx, id, state);
    value = state == BST_CHECKED;
}

// The index counts from the first button of the group, whichever of its buttons `firstId` names. A
// button without a group is treated as a list of one.
void DDX_Radio(DataExchange* dx, int firstId, int& value)
{
    auto* first = qobject_cast<QAbstractButton*>(dx->PrepareCtrl(firstId));
    if (first == nullptr)
        return;
    QList<QAbstractButton*> buttons{first};
    if (QButtonGroup* group = first->group())
        buttons = group->buttons();
    if (dx->Saving()) {
        value = -1;
        for (int i = 0; i < buttons.size(); ++i) {
            if (buttons[i]->isChecked())
                value = i;
        }
        return;
    }
    // With value 1 and three buttons, the second is checked and the others are cleared; -1 matches
    // none, so each is asked to clear.
    for (int i = 0; i < buttons.size(); ++i) {
        if (auto* radio = qobject_cast<RadioButton*>(buttons[i]))
            radio->SetCheck(i == value ? BST_CHECKED : BST_UNCHECKED);
        else
            buttons[i]->setChecked(i == value);
    }
}

void DDX_CBString(DataExchange* dx, int id, std::string& value)
{
    auto* combo = qobject_cast<ComboBox*>(dx->PrepareCtrl(id));
    if (combo == nullptr)
        return;
    if (dx->Saving()) {
        value = combo->GetWindowText();
        return;
    }
    // The text is written into the edit field only if no item matches; a list without an edit
    // field is then left alone.
    if (combo->SelectString(-1, value) == CB_ERR && combo->HasEdit())
        combo->SetWindowText(value);
}

void DDX_CBIndex(DataExchange* dx, int id, int& value)
{
    auto* combo = qobject_cast<ComboBox*>(dx->PrepareCtrl(id));
    if (combo == nullptr)
        return;
    if (dx->Saving())
        value = combo->GetCurSel();
    else
        combo->SetCurSel(value);
}

void DDX_LBIndex(DataExchange* dx, int id, int& value)
{
    auto* list = qobject_cast<ListBox*>(dx->PrepareCtrl(id));
    if (list == nullptr)
        return;
    if (dx->Saving())
        value = list->GetCurSel();
    else
        list->SetCurSel(value);
}

void DDV_MaxChars(DataExchange* dx, const std::string& value, int maxChars)
{
    if (!dx->Saving()) {
        // Loading sets a typing limit instead of checking, on the control that the preceding
        // exchange prepared.
        if (auto* edit = qobject_cast<QLineEdit*>(dx->LastControl()))
            LimitTyping(edit, maxChars);
        else if (auto* combo = qobject_cast<ComboBox*>(dx->LastControl()))
            combo->LimitText(maxChars);
        return;
    }
    // Counts UTF-16 units, not bytes: an accented letter such as é takes two bytes in UTF-8 but
    // counts once. A text of exactly maxChars passes.
    if (QString::fromStdString(value).size() > maxChars)
        dx->Fail("Please enter no more than " + std::to_string(maxChars) + " characters.");
}

// Both limits are allowed values. On loading nothing is checked, so a value outside the range is
// still shown.
void DDV_MinMaxUInt(DataExchange* dx, unsigned value, unsigned minValue, unsigned maxValue)
{
    if (dx->Saving() && (value < minValue || value > maxValue))
        dx->Fail(Between(minValue, maxValue));
}

void DDV_MinMaxInt(DataExchange* dx, int value, int minValue, int maxValue)
{
    if (dx->Saving() && (value < minValue || value > maxValue))
        dx->Fail(Between(minValue, maxValue));
}

}  // namespace zl::ui
