#pragma once

// Builds a dialog's or page's controls from its control table with Qt layouts, top to bottom:
//
//   DialogBuilder b(dialog, "Quillon FTP");
//   b.Edit(1002, "User Name:");
//   b.Edit(1003, "Password:")->SetPasswordChar('*');
//   b.Check(1000, "Anonymous FTP");
//   b.OkCancel();
//
// Labelled controls line up in a two-column form; Row() and Group() nest builders.

#include "platform/ui/controls/animation.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/edit.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/progress_bar.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/controls/track_bar.h"
#include "platform/ui/controls/up_down.h"

#include <initializer_list>
#include <memory>
#include <string_view>
#include <vector>

class QBoxLayout;
class QButtonGroup;
class QFormLayout;
class QWidget;

namespace zl::ui {

struct ButtonDef {
    int id;
    std::string_view text;
    bool isDefault = false;
};

class DialogBuilder {
public:
    // Lays out `window` top to bottom; a caption, when given, becomes its title.
    explicit DialogBuilder(QWidget* window, std::string_view caption = {});

    [[nodiscard]] QWidget* Window() const { return m_window; }

    // A control, with a label in the form's left column when `label` is given.
    zl::ui::Edit* Edit(int id, std::string_view label = {});
    zl::ui::MultiLineEdit* MultiLineEdit(int id, std::string_view label = {});
    zl::ui::CheckBox* Check(int id, std::string_view text);
    // A radio button. One with `groupStart` (the group style) begins a new group; the radio
    // buttons after it belong to that group up to the next group start, wherever they stand
    // in the layout (other controls between them, another row or group box). DDX_Radio on
    // the group's first id gives the index in that order.
    RadioButton* Radio(int id, std::string_view text, bool groupStart = false);
    // A whole radio group in one go: the first button starts it.
    std::vector<RadioButton*> Radios(std::initializer_list<ButtonDef> buttons);
    zl::ui::PushButton* Button(int id, std::string_view text, bool isDefault = false);
    zl::ui::ComboBox* Combo(int id, ComboBox::Style style, bool sorted = false,
                            std::string_view label = {});
    zl::ui::ListBox* List(int id, bool sorted = false, std::string_view label = {});
    // An edit with an up-down control; the edit carries `editId`.
    zl::ui::UpDown* UpDownEdit(int editId, int upDownId, std::string_view label = {});
    zl::ui::TrackBar* Track(int id, std::string_view label = {});
    zl::ui::ProgressBar* Progress(int id, std::string_view label = {});
    zl::ui::StaticText* Text(int id, std::string_view text);
    zl::ui::StaticText* Icon(int id, SystemIcon icon);
    zl::ui::Animation* Anim(int id);
    // Any widget, in the same manner.
    QWidget* Add(QWidget* widget, std::string_view label = {});

    // Controls side by side.
    DialogBuilder Row();
    // A group box holding the controls of the builder it returns.
    DialogBuilder Group(std::string_view title, int id = 0);
    void Stretch();
    void Spacing(int pixels);

    // A row of buttons at the right; the default one gets Enter.
    void Buttons(std::initializer_list<ButtonDef> buttons);
    void OkCancel();

private:
    // What the builders of one window share: the radio group being filled.
    struct Shared {
        QWidget* root;
        QButtonGroup* radioGroup = nullptr;
    };

    DialogBuilder(QWidget* window, QBoxLayout* layout, std::shared_ptr<Shared> shared);
    QFormLayout* Form();
    // Gives `control` its id and adds it as Add does.
    template <typename T>
    T* Place(T* control, int id, std::string_view label = {});

    QWidget* m_window;
    QBoxLayout* m_layout;
    QFormLayout* m_form = nullptr;
    std::shared_ptr<Shared> m_shared;
};

}  // namespace zl::ui
