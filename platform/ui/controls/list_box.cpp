/*
 * Gives a QListWidget the calls and result codes of a Win32 list box. The input handlers raise
 * m_userInput while Qt's own handler runs, and the selection signal is passed to the owner only
 * while that flag is up. Adding and searching come from ListItems, which reaches the entries
 * through Insert and Texts.
 */
#include "platform/ui/controls/list_box.h"

#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window.h"

namespace zl::ui {

namespace {

constexpr int kDataRole = Qt::UserRole;

// Marks a stretch of input handling, so that selection changes inside it count as the user's.
class UserInput {
public:
    // The former value is restored rather than false, so a nested guard does not end the outer
    // one's stretch.
    explicit UserInput(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~UserInput() { m_flag = m_was; }
    UserInput(const UserInput&) = delete;
    UserInput& operator=(const UserInput&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

}  // namespace

ListBox::ListBox(bool sorted, QWidget* parent) : QListWidget(parent), m_sorted(sorted)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    // After the selection has moved, so that a handler's GetCurSel sees the new entry.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        if (m_userInput)
            SendCommand(this, LBN_SELCHANGE);
    });
    // No flag is needed here, as Qt emits this signal from a mouse double-click.
    connect(this, &QListWidget::itemDoubleClicked, this, [this] { SendCommand(this, LBN_DBLCLK); });
}

// The returned function refers to this box and does not check the index, so use it only while the
// box lives and for 0 to count() - 1.
ItemText ListBox::Texts() const
{
    return [this](int index) { return item(index)->text(); };
}

void ListBox::Insert(int index, const QString& text)
{
    insertItem(index, text);
}

int ListBox::DeleteString(int index)
{
    if (index < 0 || index >= count())
        return LB_ERR;
    // takeItem hands ownership to the caller, so the entry must be deleted here.
    delete takeItem(index);
    return count();
}

void ListBox::ResetContent()
{
    clear();
}

int ListBox::GetCount() const
{
    return count();
}

int ListBox::GetCurSel() const
{
    const QListWidgetItem* current = currentItem();
    // Qt's current item can be unselected, for instance after clearSelection, so being current
    // alone does not count as a selection.
    return current != nullptr && current->isSelected() ? currentRow() : LB_ERR;
}

int ListBox::SetCurSel(int index)
{
    // Passing -1 is the way to clear the selection, and it returns LB_ERR even though it worked.
    if (index < 0 || index >= count()) {
        setCurrentRow(-1);
        clearSelection();
        return LB_ERR;
    }
    setCurrentRow(index);
    return index;
}

std::string ListBox::GetText(int index) const
{
    const QListWidgetItem* entry = item(index);
    return entry != nullptr ? entry->text().toStdString() : std::string();
}

std::uintptr_t ListBox::GetItemData(int index) const
{
    const QListWidgetItem* entry = item(index);
    // 0 means either no such entry or an entry whose data was never set.
    return entry != nullptr ? static_cast<std::uintptr_t>(entry->data(kDataRole).toULongLong()) : 0;
}

bool ListBox::SetItemData(int index, std::uintptr_t data)
{
    QListWidgetItem* entry = item(index);
    if (entry == nullptr)
        return false;
    // Stored as qulonglong, which QVariant holds natively and which has room for a pointer.
    entry->setData(kDataRole, QVariant::fromValue(static_cast<qulonglong>(data)));
    return true;
}

int ListBox::SelectString(int start, std::string_view prefix)
{
    const int index = FindString(start, prefix);
    // When nothing matches, the present selection stays.
    if (index != LB_ERR)
        setCurrentRow(index);
    return index;
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    const UserInput input(m_userInput);
    QListWidget::mousePressEvent(event);
}

void ListBox::mouseMoveEvent(QMouseEvent* event)
{
    // Dragging with the button held can move the selection, so moves count as input too.
    const UserInput input(m_userInput);
    QListWidget::mouseMoveEvent(event);
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    const UserInput input(m_userInput);
    QListWidget::keyPressEvent(event);
}

}  // namespace zl::ui
