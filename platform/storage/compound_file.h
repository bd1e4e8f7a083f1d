#pragma once

// OLE compound files as the documents use them: a root storage stamped with a class id and one
// stream "Contents" that holds the document's archive.

#include "platform/storage/clsid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zl {

struct CompoundFile {
    CLSID classId;
    std::vector<std::uint8_t> contents;  // the stream "Contents"
};

enum class FilePermissions {
    standard,   // as the umask gives a new file
    ownerOnly,  // a new file is readable and writable by its owner only (it may hold a password)
};

// The class id and the whole of "Contents". A file that is not a compound file, is cut short,
// has a damaged sector chain or no stream "Contents" gives nullopt, with the reason in *error:
// nothing of a damaged file is returned. What is no regular file (a pipe) is refused unopened.
[[nodiscard]] std::optional<CompoundFile> ReadCompoundFile(const std::string& path,
                                                           std::string* error = nullptr);

// Writes a temporary file beside `path` and renames it over `path` only when it is complete,
// so a failed save leaves the old file as it was. With `standard`, an existing file keeps its
// permissions; `ownerOnly` makes the file its owner's alone, also one that replaces a file others
// could read. False, with the reason in *error, on failure.
[[nodiscard]] bool WriteCompoundFile(const std::string& path, const CompoundFile& file,
                                     FilePermissions permissions = FilePermissions::standard,
                                     std::string* error = nullptr);

}  // namespace zl
