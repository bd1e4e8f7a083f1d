/*
 * Puts a label and an editable box in a tool bar and passes the typed text to the callbacks on
 * Enter.
 */
#include "framework/bars/combo_bar.h"

#include "platform/ui/controls/qt_text.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace zl::fw {

CComboBar::CComboBar(const QString& label, const QString& hint, QWidget* parent,
                     zl::ui::CFrameWnd* owner)
    : DCToolBar(label, parent, owner), m_box(new QComboBox(this))
{
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    if (!label.isEmpty())
        addWidget(new QLabel(label, this));
    // Has to come before lineEdit() is used, which is null until the box is editable.
    m_box->setEditable(true);
    m_box->setInsertPolicy(QComboBox::InsertAtTop);
    m_box->setMinimumContentsLength(24);
    m_box->lineEdit()->setPlaceholderText(hint);
    addWidget(m_box);
    connect(m_box->lineEdit(), &QLineEdit::returnPressed, this, [this] { Enter(); });
}

CComboBar::~CComboBar() = default;

std::string CComboBar::Hint() const
{
    return m_box->lineEdit()->placeholderText().toStdString();
}

void CComboBar::Enter()
{
    const std::string text = m_box->currentText().toStdString();
    std::string result;
    // The typed text stays when there is no callback or it returns false; the done callback runs
    // either way, with 0.
    if (m_onText && m_onText(text, result))
        m_box->setEditText(zl::ui::ToQString(result));
    if (m_onDone)
        m_onDone(0);
}

}  // namespace zl::fw
