// Dialog 129, the About box: the program's texts go into static controls 10 to 13, the
// memory figures into 104 and 105. The icon and the hidden animation are added by the dialog
// class at run time, so the texts leave room for the icon on the left.

#include "platform/module/module_table.h"
#include "platform/ui/control_id.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kIconColumnWidth = 40;

QLabel* addText(QWidget* dialog, int id, QLayout* layout)
{
    auto* label = new QLabel(dialog);
    zl::ui::setControlId(label, id);
    layout->addWidget(label);
    return label;
}

void buildAboutBox(QWidget* dialog)
{
    dialog->setWindowTitle(QStringLiteral("About"));

    auto* texts = new QVBoxLayout;
    addText(dialog, 10, texts)->setStyleSheet(QStringLiteral("font-weight: bold"));
    addText(dialog, 11, texts);
    addText(dialog, 12, texts);
    QLabel* notice = addText(dialog, 13, texts);
    notice->setWordWrap(true);
    notice->setMinimumWidth(260);

    auto* rule = new QFrame(dialog);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    texts->addWidget(rule);

    auto* memory = new QGridLayout;
    memory->addWidget(new QLabel(QStringLiteral("Physical memory:"), dialog), 0, 0);
    auto* total = new QLabel(dialog);
    zl::ui::setControlId(total, 104);
    memory->addWidget(total, 0, 1, Qt::AlignRight);
    auto* free = new QLabel(dialog);
    zl::ui::setControlId(free, 105);
    memory->addWidget(free, 1, 1, Qt::AlignRight);
    texts->addLayout(memory);

    auto* body = new QHBoxLayout;
    body->addSpacing(kIconColumnWidth);
    body->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    zl::ui::setControlId(ok, 1);
    ok->setDefault(true);

    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(body);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

const zl::ModuleDialog aboutBox{129, &buildAboutBox};

}  // namespace
