#pragma once

// NameListCommand: what the commands that act on one name after another share: the list they
// own and the step that sends the next name with the command's verb.

#include "engine/command.h"
#include "engine/item_list.h"

#include <string_view>

namespace zl::engine {

class NameListCommand : public Command {
public:
    // Takes over the list and rewinds it.
    NameListCommand(CommBase& owner, ItemList names);

protected:
    enum class Next {
        Sent,
        Refused,  // the name could not be sent as it stands (logged in red)
        NoneLeft,
        Failed,  // the send failed
    };
    // Sends verb and the name at the cursor, and moves the cursor past it.
    Next SendNext(std::string_view verb);

private:
    ItemList m_names;
};

}  // namespace zl::engine
