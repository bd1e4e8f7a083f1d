/*
 * Each fake installs itself as the UI layer's service in its constructor, keeps the service it
 * replaced and puts that one back in its destructor. A call from the code under test is recorded
 * first where the fake keeps a record, then takes the front entry of the script; an empty script
 * fails the test and gets a cancelling answer. Leftover entries fail the test at destruction, so a
 * fake's scope is the span its script must cover. As each restores what it found, nested fakes of
 * one kind must end in reverse order of their making.
 */
#include "tests/platform/ui/fakes/ui_fakes.h"

#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace zl::test {

FakeMessageBoxes::FakeMessageBoxes() : m_previous(ui::SetMessageBoxService(this))
{
}

FakeMessageBoxes::~FakeMessageBoxes()
{
    ui::SetMessageBoxService(m_previous);
    EXPECT_TRUE(m_script.empty()) << m_script.size() << " scripted message box(es) never shown";
}

void FakeMessageBoxes::Expect(std::string textPart, int answer)
{
    m_script.emplace_back(std::move(textPart), answer);
}

int FakeMessageBoxes::Show(QWidget*, const std::string& text, const std::string& caption,
                           unsigned type)
{
    // Recorded before the script is consulted, so an unexpected box is listed in `shown` too.
    shown.push_back({text, caption, type});
    // Only the icon bits count as the sound: MB_YESNO | MB_ICONQUESTION records MB_ICONQUESTION,
    // and a box without an icon records no beep.
    if (type & ui::MB_ICONMASK)
        Beep(type & ui::MB_ICONMASK);
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected message box: \"" << text << "\"";
        return ui::IDCANCEL;
    }
    auto [part, answer] = m_script.front();
    m_script.pop_front();
    // A wrong text fails the test but still gets the scripted answer, so the code under test runs
    // on.
    EXPECT_NE(text.find(part), std::string::npos)
        << "message box \"" << text << "\" where \"" << part << "\" was expected";
    return answer;
}

FakeFileDialogs::FakeFileDialogs() : m_previous(ui::SetFileDialogService(this))
{
}

FakeFileDialogs::~FakeFileDialogs()
{
    ui::SetFileDialogService(m_previous);
    EXPECT_TRUE(m_script.empty()) << "scripted file dialog(s) never shown";
}

ui::FileDialogResult FakeFileDialogs::Run(const ui::FileDialogRequest& request)
{
    requests.push_back(request);
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected file dialog \"" << request.title << "\"";
        return {};
    }
    ui::FileDialogResult answer = m_script.front();
    m_script.pop_front();
    return answer;
}

FakePopupMenus::FakePopupMenus() : m_previous(ui::SetPopupMenuService(this))
{
}

FakePopupMenus::~FakePopupMenus()
{
    ui::SetPopupMenuService(m_previous);
    EXPECT_TRUE(m_script.empty()) << "scripted popup menu(s) never shown";
}

unsigned FakePopupMenus::Choose(QMenu& menu, QPoint screenPos)
{
    std::vector<std::string> items;
    for (const QAction* action : menu.actions())
        items.push_back(action->text().toStdString());
    shownItems.push_back(items);
    positions.push_back(screenPos);
    if (m_script.empty()) {
        ADD_FAILURE() << "unexpected popup menu";
        return 0;
    }
    // The entry leaves the queue before `meanwhile` runs, so the callback may script or open
    // another menu without disturbing this one.
    const auto [id, meanwhile] = std::move(m_script.front());
    m_script.pop_front();
    if (meanwhile)
        meanwhile();
    if (id == 0)
        return 0;
    // The actions are read again after `meanwhile`, so an item that it added, removed or disabled
    // is judged by its new state.
    for (const QAction* action : menu.actions()) {
        if (ui::CommandIdOf(action) == id) {
            EXPECT_TRUE(action->isEnabled()) << "menu item " << id << " is disabled";
            return action->isEnabled() ? id : 0;
        }
    }
    ADD_FAILURE() << "the popup menu has no item " << id;
    return 0;
}

RecordingHelp::RecordingHelp() : m_previous(ui::SetHelpService(this))
{
}

RecordingHelp::~RecordingHelp()
{
    ui::SetHelpService(m_previous);
}

bool RecordingHelp::WinHelp(QWidget* window, const std::string& helpFile, unsigned command,
                            std::uintptr_t data)
{
    const int id = window != nullptr ? ui::controlId(window) : 0;
    // For these two commands `data` is the address of control and topic pairs. For others it can
    // be a plain number such as 0x10005, which must not be dereferenced.
    const bool pairs = command == ui::HELP_WM_HELP || command == ui::HELP_CONTEXTMENU;
    const std::uint32_t topic =
        pairs ? ui::FindHelpTopic(reinterpret_cast<const std::uint32_t*>(data), id) : 0;
    requests.push_back({id, command, topic, data, helpFile, window});
    return true;
}

ModalScript::ModalScript()
{
    // The observer captures `this`, so the script has to stay at its address until the destructor
    // replaces the observer.
    m_previous = ui::SetModalObserver([this](QDialog* dialog) {
        if (m_steps.empty()) {
            ADD_FAILURE() << "unexpected modal dialog \"" << dialog->windowTitle().toStdString()
                          << "\"";
            dialog->reject();
            // A dialog may override reject() and stay open; done() then ends it, so the modal run
            // returns.
            if (dialog->isVisible())
                dialog->done(ui::IDCANCEL);
            return;
        }
        auto step = std::move(m_steps.front());
        // Popped before it runs, so a step that opens a further modal dialog leaves the next step
        // to that dialog.
        m_steps.pop_front();
        step(dialog);
    });
}

ModalScript::~ModalScript()
{
    ui::SetModalObserver(std::move(m_previous));
    EXPECT_TRUE(m_steps.empty()) << m_steps.size() << " scripted dialog step(s) never ran";
}

void Click(QWidget* window, int id)
{
    auto* button = ui::findControl<QAbstractButton>(window, id);
    // A failed ASSERT leaves only Click; the calling test goes on without the click.
    ASSERT_NE(button, nullptr) << "no button " << id;
    ASSERT_TRUE(button->isEnabled() && button->isVisible())
        << "button " << id << " cannot be pressed";
    // Check boxes and radio buttons take clicks on their mark and label only.
    const bool pushButton = qobject_cast<QPushButton*>(button) != nullptr;
    const QPoint where = pushButton ? button->rect().center() : QPoint(6, button->height() / 2);
    QTest::mouseClick(button, Qt::LeftButton, {}, where);
}

void Type(QWidget* target, const QString& text)
{
    QTest::keyClicks(target, text);
}

}  // namespace zl::test
