#pragma once

// Scripted stand-ins for everything of the UI layer that would wait for a person: message
// boxes, file dialogs, popup menus, help and modal dialogs. Whatever shows up unscripted
// fails the test and is answered with Cancel, so no test ever waits.

#include "platform/ui/dialogs/modal_run.h"
#include "platform/ui/services/file_dialog.h"
#include "platform/ui/services/help_service.h"
#include "platform/ui/services/menu.h"
#include "platform/ui/services/message_box.h"

#include <QDialog>

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zl::test {

struct ShownBox {
    std::string text;
    std::string caption;
    unsigned type;
};

class FakeMessageBoxes : public ui::MessageBoxService {
public:
    FakeMessageBoxes();
    ~FakeMessageBoxes() override;

    // The next box must contain `textPart` and is answered with `answer`.
    void Expect(std::string textPart, int answer);
    [[nodiscard]] bool AllUsed() const { return m_script.empty(); }

    int Show(QWidget* parent, const std::string& text, const std::string& caption,
             unsigned type) override;
    void Beep(unsigned type) override { beeps.push_back(type); }

    std::vector<ShownBox> shown;
    std::vector<unsigned> beeps;

private:
    std::deque<std::pair<std::string, int>> m_script;
    ui::MessageBoxService* m_previous;
};

class FakeFileDialogs : public ui::FileDialogService {
public:
    FakeFileDialogs();
    ~FakeFileDialogs() override;

    void Expect(ui::FileDialogResult answer) { m_script.push_back(std::move(answer)); }
    ui::FileDialogResult Run(const ui::FileDialogRequest& request) override;

    std::vector<ui::FileDialogRequest> requests;

private:
    std::deque<ui::FileDialogResult> m_script;
    ui::FileDialogService* m_previous;
};

class FakePopupMenus : public ui::PopupMenuService {
public:
    FakePopupMenus();
    ~FakePopupMenus() override;

    // The next popup menu answers `id` (0: dismissed); an item that is missing or disabled
    // fails the test. `meanwhile` runs while the menu is open.
    void Expect(unsigned id, std::function<void()> meanwhile = {})
    {
        m_script.emplace_back(id, std::move(meanwhile));
    }
    unsigned Choose(QMenu& menu, QPoint screenPos) override;

    std::vector<std::vector<std::string>> shownItems;
    std::vector<QPoint> positions;

private:
    std::deque<std::pair<unsigned, std::function<void()>>> m_script;
    ui::PopupMenuService* m_previous;
};

struct HelpRequest {
    int controlId;
    unsigned command;
    std::uint32_t topic;  // looked up in the pairs of HELP_WM_HELP and HELP_CONTEXTMENU
    std::uintptr_t data = 0;
    std::string helpFile;
    QWidget* window = nullptr;
};

class RecordingHelp : public ui::HelpService {
public:
    RecordingHelp();
    ~RecordingHelp() override;

    bool WinHelp(QWidget* window, const std::string& helpFile, unsigned command,
                 std::uintptr_t data) override;

    std::vector<HelpRequest> requests;

private:
    ui::HelpService* m_previous;
};

// Drives modal dialogs: each modal run takes the next step of the script.
class ModalScript {
public:
    ModalScript();
    ~ModalScript();

    void Then(std::function<void(QDialog*)> step) { m_steps.push_back(std::move(step)); }
    [[nodiscard]] bool AllUsed() const { return m_steps.empty(); }

private:
    std::deque<std::function<void(QDialog*)>> m_steps;
    ui::ModalObserver m_previous;
};

// Clicks the push button that carries control id `id` in `window`.
void Click(QWidget* window, int id);
// Types `text` into the focused widget of `window` as a user would.
void Type(QWidget* target, const QString& text);

}  // namespace zl::test
