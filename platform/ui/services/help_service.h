#pragma once

// WinHelp's place: a help service that shows the program's own help topics. Tests install a
// fake that records the requests.

#include <cstdint>
#include <string>
#include <string_view>

class QWidget;

namespace zl::ui {

inline constexpr unsigned HELP_CONTEXT = 0x0001;
inline constexpr unsigned HELP_QUIT = 0x0002;
inline constexpr unsigned HELP_CONTENTS = 0x0003;
inline constexpr unsigned HELP_CONTEXTPOPUP = 0x0008;
inline constexpr unsigned HELP_CONTEXTMENU = 0x000A;
inline constexpr unsigned HELP_FINDER = 0x000B;
inline constexpr unsigned HELP_WM_HELP = 0x000C;

// The text shown when a control has no topic.
inline constexpr const char* kNoHelpTopic = "No Help topic is associated with this item.";
// The answer to a request for the help's contents, which the Linux service does not have.
inline constexpr const char* kNoHelpContents =
    "There are no Help Topics on this system. For help on an item, press Shift+F1 and click "
    "the item.";

class HelpService {
public:
    virtual ~HelpService() = default;
    // `window` is the control asked about (HELP_WM_HELP, HELP_CONTEXTMENU: `data` points at
    // pairs of control id and topic id ended by two zeros) or the window asking.
    virtual bool WinHelp(QWidget* window, const std::string& helpFile, unsigned command,
                         std::uintptr_t data) = 0;
};

[[nodiscard]] HelpService& Help();
// Installs `service` (nullptr: the Linux one) and returns the one it replaces.
HelpService* SetHelpService(HelpService* service);

bool WinHelp(QWidget* window, std::string_view helpFile, unsigned command, std::uintptr_t data);

// The program's own topics, by topic id, shown by the Linux service.
void RegisterHelpTopic(std::uint32_t topicId, std::string text);

// The topic of `controlId` in a table of pairs ended by two zeros; 0 when it has none.
[[nodiscard]] std::uint32_t FindHelpTopic(const std::uint32_t* pairs, int controlId);

}  // namespace zl::ui
