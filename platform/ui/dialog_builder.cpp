/*
 * Builds a dialog's contents from code: each call creates a control, gives it its id and appends
 * it to the current box layout. Labelled controls that follow each other share one form layout, so
 * their labels and fields line up, and anything else put into the layout closes that form. Row and
 * Group return a further builder that fills a nested layout, while the first one goes on below it.
 * The returned pointers are for setup and do not pass ownership, as the widgets belong to the Qt
 * parent.
 */
#include "platform/ui/dialog_builder.h"

#include "platform/ui/control_id.h"
#include "platform/ui/win_codes.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zl::ui {

namespace {

// The size is passed along because a string_view need not end in a null character.
QString ToQ(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// Hands back the same pointer with its concrete type, so a control can be created and numbered in
// one expression.
template <typename T>
T* WithId(T* control, int id)
{
    setControlId(control, id);
    return control;
}

}  // namespace

DialogBuilder::DialogBuilder(QWidget* window, std::string_view caption)
    : m_window(window), m_layout(qobject_cast<QBoxLayout*>(window->layout()))
{
    // An existing box layout is continued, so a builder can append to a window that already has
    // contents.
    if (m_layout == nullptr)
        m_layout = new QVBoxLayout(window);
    if (!caption.empty())
        window->setWindowTitle(ToQ(caption));
}

DialogBuilder::DialogBuilder(QWidget* window, QBoxLayout* layout)
    : m_window(window), m_layout(layout)
{
}

// Opens a form on first need and reuses it until m_form is reset. Labelled A and B, a check box,
// then labelled C give a form with A and B, the check box, and a second form with C.
QFormLayout* DialogBuilder::Form()
{
    if (m_form == nullptr) {
        m_form = new QFormLayout;
        m_form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        m_form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        m_layout->addLayout(m_form);
    }
    return m_form;
}

QWidget* DialogBuilder::Add(QWidget* widget, std::string_view label)
{
    if (label.empty()) {
        // Closing the form keeps the visual order: a later labelled control would otherwise join
        // the form above this widget.
        m_form = nullptr;
        m_layout->addWidget(widget);
        return widget;
    }
    auto* caption = new QLabel(ToQ(label));
    // The buddy link lets an & shortcut in the label move the focus to the control.
    caption->setBuddy(widget);
    Form()->addRow(caption, widget);
    return widget;
}

// The return type is written in full because inside the class the plain name Edit means this
// method.
zl::ui::Edit* DialogBuilder::Edit(int id, std::string_view label)
{
    auto* edit = WithId(new zl::ui::Edit, id);
    Add(edit, label);
    return edit;
}

zl::ui::MultiLineEdit* DialogBuilder::MultiLineEdit(int id, std::string_view label)
{
    auto* edit = WithId(new zl::ui::MultiLineEdit, id);
    Add(edit, label);
    return edit;
}

zl::ui::CheckBox* DialogBuilder::Check(int id, std::string_view text)
{
    auto* box = WithId(new zl::ui::CheckBox(ToQ(text)), id);
    Add(box);
    return box;
}

std::vector<RadioButton*> DialogBuilder::Radios(std::initializer_list<ButtonDef> buttons)
{
    // A group of its own keeps these buttons exclusive among themselves, apart from other radio
    // buttons in the same window. The group ids count from 0, and DDX_Radio relies on the order in
    // which the buttons are added here.
    auto* group = new QButtonGroup(m_window);
    std::vector<RadioButton*> radios;
    for (const ButtonDef& def : buttons) {
        auto* radio = WithId(new RadioButton(ToQ(def.text)), def.id);
        group->addButton(radio, static_cast<int>(radios.size()));
        Add(radio);
        radios.push_back(radio);
    }
    return radios;
}

zl::ui::PushButton* DialogBuilder::Button(int id, std::string_view text, bool isDefault)
{
    auto* button = WithId(new zl::ui::PushButton(ToQ(text)), id);
    button->setDefault(isDefault);
    // Buttons keep their size, as dialog buttons do, instead of filling their row.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Add(button);
    return button;
}

zl::ui::ComboBox* DialogBuilder::Combo(int id, ComboBox::Style style, bool sorted,
                                       std::string_view label)
{
    auto* combo = WithId(new zl::ui::ComboBox(style, sorted), id);
    Add(combo, label);
    return combo;
}

zl::ui::ListBox* DialogBuilder::List(int id, bool sorted, std::string_view label)
{
    auto* list = WithId(new zl::ui::ListBox(sorted), id);
    Add(list, label);
    return list;
}

// Two ids are given out: one to the up-down control and one to its buddy edit, so either can be
// looked up on its own. The up-down control is what is returned.
zl::ui::UpDown* DialogBuilder::UpDownEdit(int editId, int upDownId, std::string_view label)
{
    auto* upDown = WithId(new zl::ui::UpDown, upDownId);
    setControlId(upDown->GetBuddy(), editId);
    upDown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Add(upDown, label);
    return upDown;
}

zl::ui::TrackBar* DialogBuilder::Track(int id, std::string_view label)
{
    auto* bar = WithId(new zl::ui::TrackBar, id);
    Add(bar, label);
    return bar;
}

zl::ui::ProgressBar* DialogBuilder::Progress(int id, std::string_view label)
{
    auto* bar = WithId(new zl::ui::ProgressBar, id);
    Add(bar, label);
    return bar;
}

zl::ui::StaticText* DialogBuilder::Text(int id, std::string_view text)
{
    auto* label = WithId(new StaticText(ToQ(text)), id);
    label->setWordWrap(true);
    Add(label);
    return label;
}

zl::ui::StaticText* DialogBuilder::Icon(int id, SystemIcon icon)
{
    auto* label = WithId(new StaticText, id);
    label->SetIcon(icon);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    Add(label);
    return label;
}

zl::ui::Animation* DialogBuilder::Anim(int id)
{
    auto* animation = WithId(new Animation, id);
    Add(animation);
    return animation;
}

DialogBuilder DialogBuilder::Row()
{
    // A nested layout ends the form too, so that labelled controls added later stand below the
    // row.
    m_form = nullptr;
    auto* row = new QHBoxLayout;
    m_layout->addLayout(row);
    return DialogBuilder(m_window, row);
}

DialogBuilder DialogBuilder::Group(std::string_view title, int id)
{
    auto* group = new GroupBox(ToQ(title));
    // Id 0 means no id, so an unnumbered group box is passed over when the control of a widget is
    // sought.
    if (id != 0)
        setControlId(group, id);
    Add(group);
    // The group box becomes the window of the new builder, so button groups created inside it are
    // its children.
    return DialogBuilder(group, new QVBoxLayout(group));
}

void DialogBuilder::Stretch()
{
    m_form = nullptr;
    m_layout->addStretch();
}

void DialogBuilder::Spacing(int pixels)
{
    m_form = nullptr;
    m_layout->addSpacing(pixels);
}

void DialogBuilder::Buttons(std::initializer_list<ButtonDef> buttons)
{
    DialogBuilder row = Row();
    // The stretch comes first and takes up the free width, which pushes the buttons to the right
    // edge.
    row.Stretch();
    for (const ButtonDef& def : buttons)
        row.Button(def.id, def.text, def.isDefault);
}

void DialogBuilder::OkCancel()
{
    // OK is the default button; both ids are handled by Dialog::OnCommand when no handler is
    // registered for them.
    Buttons({{IDOK, "OK", true}, {IDCANCEL, "Cancel"}});
}

}  // namespace zl::ui
