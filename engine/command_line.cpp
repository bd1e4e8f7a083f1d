#include "engine/command_line.h"

#include "engine/commbase.h"
#include "engine/login_prompt.h"

#include <string>

namespace zl::engine {

LineSent SendCommandLine(Command& command, std::string_view verb, std::string_view argument)
{
    CommBase& session = command.GetOwner();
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
    if (!command.SendCommand(line, false))
        return LineSent::Failed;
    session.SetLogKind(LogKind::Command);
    session.GetLog().LogText(verb);
    session.GetLog().LogText(argument);
    session.GetLog().LogText("\r\n");
    return LineSent::Sent;
}

}  // namespace zl::engine
