#pragma once

// Where the permissions page sends its changes: the window that drives the session queues
// them and records each new mode in the cached listing once the server has accepted it.

#include "browser/listing/unix_mode.h"

#include <string>
#include <vector>

namespace zl::browser {

struct ModeChange {
    std::string name;  // as sent: relative to the folder the item was listed in
    bool isFolder = false;
    UnixMode mode = 0;
};

class ModeChangeQueue {
public:
    virtual ~ModeChangeQueue() = default;
    // Queues "SITE CHMOD", the octal mode and the name for each change, in order, as one
    // group sent in `folder` (the remote path of the folder the items were listed in, as the
    // folder tree makes it). False when nothing could be queued.
    [[nodiscard]] virtual bool QueueModeChanges(const std::string& folder,
                                                const std::vector<ModeChange>& changes) = 0;
};

}  // namespace zl::browser
