// The library's start and end, and its own resources (dialogs and texts are registered by the
// files that build them).

#include "platform/module/module_table.h"

#include <QLoggingCategory>

namespace {

Q_LOGGING_CATEGORY(lcDialing, "zl.dialing", QtInfoMsg)

class LibraryLifetime {
public:
    LibraryLifetime()
    {
        qCDebug(lcDialing, "VRELDIALC.DLL Initializing!");
        // The module's tables exist from here on, for the pages and dialogs to find.
        zl::LinkedLibraryModule();
    }
    ~LibraryLifetime() { qCDebug(lcDialing, "VRELDIALC.DLL Terminating!"); }
    LibraryLifetime(const LibraryLifetime&) = delete;
    LibraryLifetime& operator=(const LibraryLifetime&) = delete;
};

const LibraryLifetime lifetime;

}  // namespace
