#pragma once

// CListCtrlEx: an owner-drawn report list with one-call operations: rows with their sub-item
// texts, texts, images, item data and states, columns that fill the client width, label
// editing, an edit started by typing, deleting the selected rows, and the keyboard's context
// menu request turned into a right click at the focused row.

#include "framework/odlist/od_list.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace zl::fw {

class CListCtrlEx : public CODList {
public:
    using CODList::CODList;

    // The owner-drawn report bit replaces the view-type bits.
    bool Create(unsigned style, QRect rect, QWidget* parent, unsigned id, ui::ImageList* small,
                ui::ImageList* large, ui::ImageList* state);
    bool CreateForDialog(unsigned id, unsigned style, QWidget* dialog, ui::ImageList* small,
                         ui::ImageList* large, ui::ImageList* state);

    // A row at `index` (-1: the end) with its text and sub-items 1, 2, ... in order.
    int InsertItem(int index, int image, std::uintptr_t data, std::string_view text,
                   std::initializer_list<std::string_view> subItems = {});
    int InsertEmptyItem(int index);
    int InsertTextItem(int index, std::string_view text);
    int InsertDataItem(int index, std::uintptr_t data, std::string_view text);
    int InsertStateItem(int index, std::uintptr_t data, unsigned state, std::string_view text);
    // Width -1: the client width less a vertical scroll bar.
    void InsertColumn(int column, std::string_view text, int width, int format);

    bool GetItemTextAndData(int item, std::string& text, std::uintptr_t& data) const;
    bool GetItemImageAndData(int item, int& image, std::uintptr_t& data) const;
    bool GetItemTextDataState(int item, std::string& text, std::uintptr_t& data,
                              unsigned& state) const;

    [[nodiscard]] int FindItemByData(std::uintptr_t data) const;
    [[nodiscard]] int GetNextSelected(int item) const { return GetNextItem(item, LVNI_SELECTED); }
    [[nodiscard]] int GetNextFocused(int item) const { return GetNextItem(item, LVNI_FOCUSED); }

    bool SetStateBits(int item, unsigned bits);
    bool ClearStateBits(int item, unsigned bits);
    bool ToggleSelected(int item);
    void SetStateAll(unsigned bits);
    // Focused, selected, cut and drop-highlighted, as `bits` names them, off every row.
    void ClearState(unsigned bits);
    void ToggleSelectionAll();

    void EditItem(int item);
    void InsertAndEdit(int index);
    // A key that types a character starts a new row's label with it.
    void TypeToEdit(int key, const QString& text, int index);
    [[nodiscard]] bool IsEditing() const;
    // The end of a label edit: an empty text deletes the row.
    void SetTextOrDelete(int item, std::string_view text);
    // Then the row now at the first deleted row's place is focused and selected.
    void DeleteSelected();

    int HitTestBase(QPoint point, unsigned* flags = nullptr) const
    {
        return CODList::HitTest(point, flags);
    }
    // A point below the last row answers the row count; above it (or above where the first
    // row would be), -1.
    int HitTest(QPoint point, unsigned* flags = nullptr) const;

protected:
    // The parent gets a right click at the middle of the focused row, or of the whole list.
    void OnKeyboardContextMenu() override;

private:
    void FocusAndSelect(int item);
};

}  // namespace zl::fw
