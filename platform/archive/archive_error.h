#pragma once

// The one error of the archive layer: an archive that ends too early or holds a form we cannot
// read. Loaders catch it and tell the user that the file cannot be read.

#include <stdexcept>
#include <string>

namespace zl {

class ArchiveError : public std::runtime_error {
public:
    enum Cause {
        endOfFile,  // a value or a string's characters reach past the end
        badFormat,  // a length form this archive does not read (a wide-character string)
    };

    ArchiveError(Cause cause, const std::string& what) : std::runtime_error(what), m_cause(cause) {}

    [[nodiscard]] Cause cause() const { return m_cause; }

private:
    Cause m_cause;
};

}  // namespace zl
