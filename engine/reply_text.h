#pragma once

// A reply line without a code is shown as reply text: it belongs to the reply around it.

#include "engine/command.h"
#include "engine/commbase.h"

namespace zl::engine {

inline void LogReplyText(Command& command, const ReplyLine& reply)
{
    command.GetOwner().SetLogKind(LogKind::ReplyText);
    command.GetOwner().GetLog().LogText(reply.text);
}

}  // namespace zl::engine
