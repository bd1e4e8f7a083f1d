#pragma once

// Opening a downloaded file with the desktop's program for its type. A file from a server may
// be a program in disguise: one that could run (an executable, a script, a desktop entry, a
// Java archive, anything marked executable) is never opened unasked; the user decides.

#include <string_view>

namespace zl::fw {

class CFileTypeCache;

// True when the file is a document: neither its name nor its contents make it something that
// runs, and it is not marked executable.
[[nodiscard]] bool IsPlainDocument(std::string_view path);

// Opens the downloaded file when the desktop has a program for its type: a document at once,
// anything else only when the user says so.
void LaunchDownload(const CFileTypeCache& types, std::string_view path);

}  // namespace zl::fw
