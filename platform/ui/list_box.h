#pragma once

// A single-selection list box as Win32's, sorted or not, with item data. It reports
// LBN_SELCHANGE and LBN_DBLCLK for what the user does, never for what a program sets.

#include "platform/ui/list_search.h"

#include <QListWidget>

#include <cstdint>
#include <string>
#include <string_view>

namespace zl::ui {

class ListBox : public QListWidget {
    Q_OBJECT
public:
    explicit ListBox(bool sorted = false, QWidget* parent = nullptr);

    [[nodiscard]] bool IsSorted() const { return m_sorted; }

    int AddString(std::string_view text);
    int InsertString(int index, std::string_view text);
    int DeleteString(int index);
    void ResetContent();
    [[nodiscard]] int GetCount() const;

    [[nodiscard]] int GetCurSel() const;
    int SetCurSel(int index);
    [[nodiscard]] std::string GetText(int index) const;

    [[nodiscard]] std::uintptr_t GetItemData(int index) const;
    bool SetItemData(int index, std::uintptr_t data);
    [[nodiscard]] void* GetItemDataPtr(int index) const;
    bool SetItemDataPtr(int index, void* data);

    [[nodiscard]] int FindString(int start, std::string_view prefix) const;
    [[nodiscard]] int FindStringExact(int start, std::string_view text) const;
    int SelectString(int start, std::string_view prefix);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    [[nodiscard]] ItemText Texts() const;
    void Insert(int index, const QString& text);

    bool m_sorted;
    bool m_userInput = false;
};

}  // namespace zl::ui
