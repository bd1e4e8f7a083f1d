#pragma once

// A single-selection list box as Win32's, sorted or not, with item data. It reports
// LBN_SELCHANGE and LBN_DBLCLK for what the user does, never for what a program sets.

#include "platform/ui/controls/list_items.h"

#include <QListWidget>

#include <cstdint>
#include <string>
#include <string_view>

namespace zl::ui {

class ListBox : public QListWidget, public ListItems<ListBox> {
    Q_OBJECT
public:
    explicit ListBox(bool sorted = false, QWidget* parent = nullptr);

    [[nodiscard]] bool IsSorted() const { return m_sorted; }

    int DeleteString(int index);
    void ResetContent();
    [[nodiscard]] int GetCount() const;

    [[nodiscard]] int GetCurSel() const;
    int SetCurSel(int index);
    [[nodiscard]] std::string GetText(int index) const;

    [[nodiscard]] std::uintptr_t GetItemData(int index) const;
    bool SetItemData(int index, std::uintptr_t data);

    int SelectString(int start, std::string_view prefix);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class ListItems<ListBox>;

    [[nodiscard]] ItemText Texts() const;
    void Insert(int index, const QString& text);

    bool m_sorted;
    bool m_userInput = false;
};

}  // namespace zl::ui
