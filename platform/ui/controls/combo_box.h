#pragma once

// A combo box as Win32's: a drop-down (with an edit field) or a drop-down list, sorted or
// not. It reports what the user does only: CBN_SELCHANGE when the user picks an item,
// CBN_EDITCHANGE when the user types into the edit field, and the focus changes.

#include "platform/ui/controls/list_items.h"

#include <QComboBox>

#include <cstdint>
#include <string>
#include <string_view>

namespace zl::ui {

class ComboBox : public QComboBox, public ListItems<ComboBox> {
    Q_OBJECT
public:
    enum class Style { DropDown, DropDownList };

    explicit ComboBox(Style style = Style::DropDownList, bool sorted = false,
                      QWidget* parent = nullptr);

    [[nodiscard]] bool IsSorted() const { return m_sorted; }
    [[nodiscard]] bool HasEdit() const { return isEditable(); }

    // The number of items left, CB_ERR for a bad index.
    int DeleteString(int index);
    void ResetContent();
    [[nodiscard]] int GetCount() const;

    [[nodiscard]] int GetCurSel() const;
    // Selects `index`; -1 clears the selection and empties the edit field. Returns the index,
    // CB_ERR when it is out of range (or -1).
    int SetCurSel(int index);
    [[nodiscard]] std::string GetLBText(int index) const;

    [[nodiscard]] std::uintptr_t GetItemData(int index) const;
    bool SetItemData(int index, std::uintptr_t data);

    // Selects the first item that begins with `prefix`; CB_ERR (selection unchanged) if none.
    int SelectString(int start, std::string_view prefix);

    // The edit field's text (drop-down) or the selected item's (drop-down list).
    void SetWindowText(std::string_view text);
    [[nodiscard]] std::string GetWindowText() const;
    void LimitText(int maxChars);

protected:
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    friend class ListItems<ComboBox>;

    [[nodiscard]] ItemText Texts() const;
    void Insert(int index, const QString& text);

    bool m_sorted;
};

}  // namespace zl::ui
