/*
 * Gives derived commands one name per call from a list that is walked once, front to back.
 */
#include "engine/name_list_command.h"

#include "engine/command_line.h"

namespace zl::engine {

NameListCommand::NameListCommand(CommBase& owner, ItemList names)
    : Command(owner, kNoRequest), m_names(std::move(names))
{
    m_names.Seek(-1);
}

NameListCommand::Next NameListCommand::SendNext(std::string_view verb)
{
    // The cursor moves on before the send, so a name that is refused or fails is not tried again.
    const std::string* name = m_names.GetNext(true);
    if (name == nullptr)
        return Next::NoneLeft;
    switch (SendCommandLine(*this, verb, *name)) {
    case LineSent::Sent: return Next::Sent;
    case LineSent::Refused: return Next::Refused;
    case LineSent::Failed: break;
    }
    return Next::Failed;
}

}  // namespace zl::engine
