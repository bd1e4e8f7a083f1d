// The library's start and end, and its own resources (dialogs and texts are registered by the
// files that build them).

#include "platform/module/module_table.h"

#include <QDebug>

namespace {

class LibraryLifetime {
public:
    LibraryLifetime()
    {
        qDebug("VRELDIALC.DLL Initializing!");
        // The module's tables exist from here on, for the pages and dialogs to find.
        zl::LinkedLibraryModule();
    }
    ~LibraryLifetime() { qDebug("VRELDIALC.DLL Terminating!"); }
    LibraryLifetime(const LibraryLifetime&) = delete;
    LibraryLifetime& operator=(const LibraryLifetime&) = delete;
};

const LibraryLifetime lifetime;

}  // namespace
