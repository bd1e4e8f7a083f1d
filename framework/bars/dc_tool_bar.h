#pragma once

// One tool bar of the tool-bar array: buttons by command id (0 a separator), routed to the
// frame that owns the bar, with tips that the owner gives when they are asked for.

#include <QToolBar>

namespace zl::ui {
class CFrameWnd;
}

namespace zl::fw {

class DCToolBar : public QToolBar {
    Q_OBJECT
public:
    DCToolBar(const QString& name, QWidget* parent, zl::ui::CFrameWnd* owner);
    ~DCToolBar() override;

    // A button for command `id` (0: a separator) showing `image` (may be null) and `text`.
    void AddButton(unsigned id, const QPixmap& image, const QString& text);
    // Removes the button (or separator) at `index`; false when there is none.
    virtual bool RemoveButton(int index);
    // The index of the button of command `id`, -1 when the bar has none.
    [[nodiscard]] virtual int CommandToIndex(unsigned id) const;
    // The command ids in order, 0 for a separator.
    [[nodiscard]] std::vector<unsigned> ButtonIds() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    zl::ui::CFrameWnd* m_owner;
};

}  // namespace zl::fw
