#pragma once

// The record a window request carries through the engine and gets back with each report of
// the commands that carry it. The engine holds it only as a number; the pane that made it owns
// it and deletes it once, at the report of the last command that carries it.

#include "engine/item_list.h"
#include "engine/request.h"

#include <cstdint>
#include <memory>
#include <string>

namespace zl::browser {

class TransferDlg;
struct FolderNode;

// The drag-out data source of a retrieve: told when its transfer has ended, or when its
// request goes without one (an early failure, the group taken from the queue). It can go
// before its request: the request asks Alive first.
class FetchSource {
public:
    virtual ~FetchSource() = default;
    virtual void SetFetchRunning(bool running) = 0;
    [[nodiscard]] std::weak_ptr<const void> Alive() const { return m_alive; }

private:
    std::shared_ptr<const void> m_alive = std::make_shared<int>(0);
};

// What the drag-out data source asks of the pane: a retrieve of its files, judged by whether
// it was queued. The sink owns the lists from then on.
class RetrieveSink {
public:
    virtual ~RetrieveSink() = default;
    virtual bool Retrieve(FetchSource* fetchSource, std::unique_ptr<engine::ItemList> remoteNames,
                          std::unique_ptr<engine::ItemList> localNames, int prompt) = 0;
};

struct RequestContext {
    enum Kind : std::int32_t { transfer = 1, linkFolder = 2, plain = 3, modeChange = 4 };

    std::int32_t kind;
    // A transfer: the progress dialog (made at the first file, deleted at the end of the
    // transfer), the lists the engine's commands took, the data source and whether the folder
    // is listed again afterwards. The record owns none of them.
    TransferDlg* dialog = nullptr;
    engine::ItemList* remoteNames = nullptr;
    engine::ItemList* localNames = nullptr;
    FetchSource* fetchSource = nullptr;
    std::weak_ptr<const void> fetchSourceAlive = {};
    bool refreshAfter = false;
    // A link folder: the node of the folder being listed; cleared when the tree is cleared.
    FolderNode* folder = nullptr;
    // A mode change: the cached entry (its folder's path and its name) whose listing line gets
    // the new permission characters once the server has accepted the change.
    std::string entryFolder{};
    std::string entryName{};
    bool entryIsFolder = false;
    std::string permissions{};
    // How many queued commands carry the record (a store with a refresh carries it twice).
    int carriers = 1;
    // The group that carries it, once queued; -1 before.
    int groupId = -1;

    // The data source, while it lives.
    [[nodiscard]] FetchSource* LiveFetchSource() const
    {
        return fetchSourceAlive.expired() ? nullptr : fetchSource;
    }

    [[nodiscard]] engine::Request AsRequest() { return reinterpret_cast<engine::Request>(this); }
};

}  // namespace zl::browser
