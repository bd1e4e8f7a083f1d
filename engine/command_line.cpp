#include "engine/command_line.h"

#include "engine/login_prompt.h"

#include <string>

namespace zl::engine {

LineSent SendCommandLine(Command& command, std::string_view verb, std::string_view argument)
{
    if (!IsSafeLineText(std::string(argument))) {
        std::string why = "Log: ";
        why.append(verb);
        why += "not sent: its argument holds a line break or NUL\r\n";
        command.LogError(why);
        return LineSent::Refused;
    }
    // The line is logged once, whole, when its CR LF goes out.
    if (!command.SendCommand(verb) || !command.SendCommand(argument) || !command.SendCRLF())
        return LineSent::Failed;
    return LineSent::Sent;
}

}  // namespace zl::engine
