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
    std::string line(verb);
    line.append(argument);
    line += "\r\n";
    return command.SendCommand(line) ? LineSent::Sent : LineSent::Failed;
}

}  // namespace zl::engine
