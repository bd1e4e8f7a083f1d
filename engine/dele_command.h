#pragma once

// DeleCommand: deletes remote files, one DELE per name.

#include "engine/item_command.h"

namespace zl::engine {

class DeleCommand : public ItemCommand {
public:
    using ItemCommand::ItemCommand;

    [[nodiscard]] std::string_view GetVerb() const override { return "DELE "; }
};

}  // namespace zl::engine
