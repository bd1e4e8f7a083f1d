#pragma once

// The line calls of the dialing pages, on the current telephony.

class QWidget;

namespace zl::dialing {

class CVrelTapi {
public:
    // Opens a line session (no callback); false when there is no telephony.
    bool lineInitialize();
    void lineShutdown();
    // The system's dialing dialog for `device`, owned by `owner`, with no address; 0 on success.
    long lineTranslateDialog(unsigned device, QWidget* owner);
};

}  // namespace zl::dialing
