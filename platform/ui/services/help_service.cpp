/*
 * Answers help requests with registered topic texts. The free WinHelp passes a request to the
 * service in use; the built-in one turns the command into a topic id, looks its text up in the map
 * that RegisterHelpTopic fills, and shows it as a pop-up.
 */
#include "platform/ui/services/help_service.h"

#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/message_box.h"

#include <QWhatsThis>
#include <QWidget>

#include <map>
#include <utility>

namespace zl::ui {

namespace {

std::map<std::uint32_t, std::string>& Topics()
{
    static std::map<std::uint32_t, std::string> topics;
    return topics;
}

// Shows topics as pop-up texts beside the control, as WinHelp's context pop-ups.
class LinuxHelp : public HelpService {
public:
    bool WinHelp(QWidget* window, const std::string&, unsigned command,
                 std::uintptr_t data) override
    {
        std::uint32_t topic = 0;
        // The meaning of `data` depends on the command: here it is the address of a table of
        // pairs, for the context commands below it is the topic id itself.
        if (command == HELP_WM_HELP || command == HELP_CONTEXTMENU)
            topic = FindHelpTopic(reinterpret_cast<const std::uint32_t*>(data), controlId(window));
        else if (command == HELP_CONTEXT || command == HELP_CONTEXTPOPUP)
            topic = static_cast<std::uint32_t>(data);
        else if (command == HELP_CONTENTS || command == HELP_FINDER)
            return ShowNoContents(window);
        else
            return command == HELP_QUIT;
        const auto it = Topics().find(topic);
        // The conditional yields a temporary string in both cases, and binding it to the reference
        // keeps it alive until the function ends. An unregistered topic falls back to
        // kNoHelpTopic.
        const std::string& text = it != Topics().end() ? it->second : std::string(kNoHelpTopic);
        const QPoint where = window != nullptr ? window->mapToGlobal(window->rect().center())
                                               : QPoint();
        QWhatsThis::showText(where, QString::fromStdString(text), window);
        return true;
    }

private:
    // The program's help is its pop-up topics; a request for contents is answered, not ignored.
    static bool ShowNoContents(QWidget* window)
    {
        MessageBox(window, kNoHelpContents, {}, MB_OK | MB_ICONINFORMATION);
        // The caller gets false although a message was shown, since no contents were opened.
        return false;
    }
};

HelpService*& Current()
{
    static HelpService* service = nullptr;
    return service;
}

}  // namespace

HelpService& Help()
{
    static LinuxHelp native;
    return Current() != nullptr ? *Current() : native;
}

HelpService* SetHelpService(HelpService* service)
{
    return std::exchange(Current(), service);
}

bool WinHelp(QWidget* window, std::string_view helpFile, unsigned command, std::uintptr_t data)
{
    return Help().WinHelp(window, std::string(helpFile), command, data);
}

void RegisterHelpTopic(std::uint32_t topicId, std::string text)
{
    // Registering a topic id again replaces its text.
    Topics()[topicId] = std::move(text);
}

std::uint32_t FindHelpTopic(const std::uint32_t* pairs, int controlId)
{
    // Only a pair of two zeros ends the table, so the table must have one. With {10, 500, 11, 501,
    // 0, 0}, control 11 gives 501 and control 12 gives 0. The first match wins, and a null table
    // gives 0.
    for (const std::uint32_t* pair = pairs; pair != nullptr && (pair[0] != 0 || pair[1] != 0);
         pair += 2) {
        if (pair[0] == static_cast<std::uint32_t>(controlId))
            return pair[1];
    }
    return 0;
}

}  // namespace zl::ui
