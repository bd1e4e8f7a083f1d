#pragma once

// FileTransferCommand: a retrieve or a store of a list of files, item by item: each item has
// its own set-up, verb and data connection, and the next starts when both the end reply and
// the data close of the one before have come. The session's file-transfer-running flag is
// set from the first item's start to the command's end. The command owns both lists; the
// local list, when none is given, is the remote one.

#include "engine/data_command.h"
#include "engine/item_list.h"

#include <optional>

namespace zl::engine {

class FileTransferCommand : public DataCommand {
public:
    FileTransferCommand(CommBase& owner, Request request, Kind kind, ItemList remoteNames,
                        std::optional<ItemList> localNames);

    void Start() override;

    [[nodiscard]] const char* GetLocalName() override;
    [[nodiscard]] const char* GetRemoteName() override;
    [[nodiscard]] int GetItemIndex() override;

protected:
    void WindUp() override;
    void ItemSucceeded() override { NextFile(); }
    // Moves both lists to the next item and starts it, or ends the command done.
    void NextFile();

    [[nodiscard]] ItemList& RemoteNames() { return m_remoteNames; }
    // The separate local list, null when the remote list serves for both.
    [[nodiscard]] ItemList* LocalNames() { return m_localNames ? &*m_localNames : nullptr; }

private:
    ItemList m_remoteNames;
    std::optional<ItemList> m_localNames;
};

}  // namespace zl::engine
