#include "platform/ui/dialogs/dialog_builder.h"

#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/win_codes.h"

#include <QButtonGroup>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace zl::ui {

DialogBuilder::DialogBuilder(QWidget* window, std::string_view caption)
    : m_window(window),
      m_layout(qobject_cast<QBoxLayout*>(window->layout())),
      m_shared(std::make_shared<Shared>(Shared{window}))
{
    if (m_layout == nullptr)
        m_layout = new QVBoxLayout(window);
    if (!caption.empty())
        window->setWindowTitle(ToQString(caption));
}

DialogBuilder::DialogBuilder(QWidget* window, QBoxLayout* layout, std::shared_ptr<Shared> shared)
    : m_window(window), m_layout(layout), m_shared(std::move(shared))
{
}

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
        m_form = nullptr;
        m_layout->addWidget(widget);
        return widget;
    }
    auto* caption = new QLabel(ToQString(label));
    caption->setBuddy(widget);
    Form()->addRow(caption, widget);
    return widget;
}

template <typename T>
T* DialogBuilder::Place(T* control, int id, std::string_view label)
{
    setControlId(control, id);
    Add(control, label);
    return control;
}

zl::ui::Edit* DialogBuilder::Edit(int id, std::string_view label)
{
    return Place(new zl::ui::Edit, id, label);
}

zl::ui::MultiLineEdit* DialogBuilder::MultiLineEdit(int id, std::string_view label)
{
    return Place(new zl::ui::MultiLineEdit, id, label);
}

zl::ui::CheckBox* DialogBuilder::Check(int id, std::string_view text)
{
    return Place(new zl::ui::CheckBox(ToQString(text)), id);
}

RadioButton* DialogBuilder::Radio(int id, std::string_view text, bool groupStart)
{
    QButtonGroup*& group = m_shared->radioGroup;
    if (groupStart || group == nullptr)
        group = new QButtonGroup(m_shared->root);
    auto* radio = Place(new RadioButton(ToQString(text)), id);
    group->addButton(radio, static_cast<int>(group->buttons().size()));
    return radio;
}

std::vector<RadioButton*> DialogBuilder::Radios(std::initializer_list<ButtonDef> buttons)
{
    std::vector<RadioButton*> radios;
    for (const ButtonDef& def : buttons)
        radios.push_back(Radio(def.id, def.text, radios.empty()));
    return radios;
}

zl::ui::PushButton* DialogBuilder::Button(int id, std::string_view text, bool isDefault)
{
    auto* button = new zl::ui::PushButton(ToQString(text));
    button->setDefault(isDefault);
    // Buttons keep their size, as dialog buttons do, instead of filling their row.
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return Place(button, id);
}

zl::ui::ComboBox* DialogBuilder::Combo(int id, ComboBox::Style style, bool sorted,
                                       std::string_view label)
{
    return Place(new zl::ui::ComboBox(style, sorted), id, label);
}

zl::ui::ListBox* DialogBuilder::List(int id, bool sorted, std::string_view label)
{
    return Place(new zl::ui::ListBox(sorted), id, label);
}

zl::ui::UpDown* DialogBuilder::UpDownEdit(int editId, int upDownId, std::string_view label)
{
    auto* upDown = new zl::ui::UpDown;
    setControlId(upDown->GetBuddy(), editId);
    upDown->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return Place(upDown, upDownId, label);
}

zl::ui::TrackBar* DialogBuilder::Track(int id, std::string_view label)
{
    return Place(new zl::ui::TrackBar, id, label);
}

zl::ui::ProgressBar* DialogBuilder::Progress(int id, std::string_view label)
{
    return Place(new zl::ui::ProgressBar, id, label);
}

zl::ui::StaticText* DialogBuilder::Text(int id, std::string_view text)
{
    auto* label = new StaticText(ToQString(text));
    label->setWordWrap(true);
    return Place(label, id);
}

zl::ui::StaticText* DialogBuilder::Icon(int id, SystemIcon icon)
{
    auto* label = new StaticText;
    label->SetIcon(icon);
    label->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    label->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    return Place(label, id);
}

zl::ui::Animation* DialogBuilder::Anim(int id)
{
    return Place(new Animation, id);
}

DialogBuilder DialogBuilder::Row()
{
    m_form = nullptr;
    auto* row = new QHBoxLayout;
    m_layout->addLayout(row);
    return DialogBuilder(m_window, row, m_shared);
}

DialogBuilder DialogBuilder::Group(std::string_view title, int id)
{
    auto* group = new GroupBox(ToQString(title));
    if (id != 0)
        setControlId(group, id);
    Add(group);
    return DialogBuilder(group, new QVBoxLayout(group), m_shared);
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
    row.Stretch();
    for (const ButtonDef& def : buttons)
        row.Button(def.id, def.text, def.isDefault);
}

void DialogBuilder::OkCancel()
{
    Buttons({{IDOK, "OK", true}, {IDCANCEL, "Cancel"}});
}

}  // namespace zl::ui
