#pragma once

// A list box whose entries carry a check box: an entry's item data is its state (non-zero:
// checked). A click on the box zone (x 1 to 15) or the space bar toggles the selected entry;
// the right button offers "Select All" and "Details".

#include "platform/ui/controls/list_box.h"

#include <QPixmap>

namespace zl::setup {

class CCheckListBox : public zl::ui::ListBox {
    Q_OBJECT
public:
    explicit CCheckListBox(QWidget* parent = nullptr);

    [[nodiscard]] bool IsChecked(int index) const { return GetItemData(index) != 0; }
    void SetChecked(int index, bool checked) { SetItemData(index, checked ? 1 : 0); }
    // Checks every entry and repaints the list.
    void SelectAll();

    [[nodiscard]] const QPixmap& StatePicture(bool checked) const
    {
        return checked ? m_checked : m_unchecked;
    }

signals:
    // The user toggled an entry.
    void entryToggled();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void ToggleSelected();
    void ShowMenu(QPoint screenPos);

    QPixmap m_checked;
    QPixmap m_unchecked;
};

}  // namespace zl::setup
