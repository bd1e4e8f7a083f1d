#pragma once

// RmdCommand: removes remote folders, one RMD per name.

#include "engine/item_command.h"

namespace zl::engine {

class RmdCommand : public ItemCommand {
public:
    using ItemCommand::ItemCommand;

    [[nodiscard]] std::string_view GetVerb() const override { return "RMD "; }
};

}  // namespace zl::engine
