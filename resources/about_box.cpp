// The About box. The dialog class fills the texts and adds the icon and the hidden
// animation at run time, so the texts leave room for the icon on the left.

#include "framework/resource/resource_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/control_id.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Empty space kept to the left of the texts, where the icon goes.
constexpr int kIconColumnWidth = 40;
constexpr int kOkButton = 1;  // the dialog's OK command

// The control id is how the dialog class finds the label to fill in its text. The label is
// returned so that the caller can style it further.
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

    // Made without a parent: body takes it over through addLayout, and the dialog's own layout
    // then takes body. The widgets have the dialog as parent from the start.
    auto* texts = new QVBoxLayout;
    addText(dialog, zl::fw::IDC_ABOUT_TITLE, texts)
        ->setStyleSheet(QStringLiteral("font-weight: bold"));
    addText(dialog, zl::fw::IDC_ABOUT_VERSION, texts);
    addText(dialog, zl::fw::IDC_ABOUT_BUILD, texts);
    QLabel* notice = addText(dialog, zl::fw::IDC_ABOUT_NOTICE, texts);
    notice->setWordWrap(true);
    // A wrapping label can shrink to a narrow column, so a least width keeps the notice readable.
    notice->setMinimumWidth(260);

    auto* rule = new QFrame(dialog);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    texts->addWidget(rule);

    auto* memory = new QGridLayout;
    memory->addWidget(new QLabel(QStringLiteral("Physical memory:"), dialog), 0, 0);
    auto* total = new QLabel(dialog);
    zl::ui::setControlId(total, zl::fw::IDC_ABOUT_MEMORY);
    memory->addWidget(total, 0, 1, Qt::AlignRight);
    auto* free = new QLabel(dialog);
    zl::ui::setControlId(free, zl::fw::IDC_ABOUT_FREE);
    memory->addWidget(free, 1, 1, Qt::AlignRight);
    texts->addLayout(memory);

    auto* body = new QHBoxLayout;
    body->addSpacing(kIconColumnWidth);
    // The stretch of 1 gives the texts all the width beside the fixed icon space.
    body->addLayout(texts, 1);

    auto* buttons = new QDialogButtonBox(dialog);
    QPushButton* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    zl::ui::setControlId(ok, kOkButton);
    ok->setDefault(true);

    auto* layout = new QVBoxLayout(dialog);
    layout->addLayout(body);
    layout->addWidget(buttons);
    // Keeps the dialog at its size hint: it grows when the texts are filled in later, and the user
    // cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

// Ties the builder to the dialog's resource id. The builder is local to this file, so this entry
// is the only way to reach it.
const zl::ModuleDialog aboutBox{zl::fw::IDD_RES_ABOUT, &buildAboutBox};

}  // namespace
