#pragma once

// An archive kept in a file of its own (no compound file around it): read whole, written whole.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zl {

// The bytes of `path`, for a loading archive; nullopt, with the reason in *error, when the file
// cannot be read or is no regular file (a pipe is refused, not waited on).
[[nodiscard]] std::optional<std::vector<std::uint8_t>> ReadArchiveFile(
    const std::string& path, std::string* error = nullptr);

// Writes `bytes` to a temporary file beside `path` and renames it over `path` only when it is
// complete, so a failed save leaves the old file as it was. False, with the reason in *error,
// when the file could not be written.
[[nodiscard]] bool WriteArchiveFile(const std::string& path, const std::vector<std::uint8_t>& bytes,
                                    std::string* error = nullptr);

}  // namespace zl
