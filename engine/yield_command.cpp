/*
 * Pumps the messages once between entering Running and finishing as Done.
 */
#include "engine/yield_command.h"

namespace zl::engine {

void YieldCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    (void)PumpMessages();
    Finish(CommandState::Done);
}

}  // namespace zl::engine
