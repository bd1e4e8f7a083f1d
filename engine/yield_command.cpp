#include "engine/yield_command.h"

void YieldCommand::Start()
{
    Command::Start();
    SetState(CommandState::Running);
    (void)PumpMessages();
    Finish(CommandState::Done);
}
