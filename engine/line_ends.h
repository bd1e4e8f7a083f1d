#pragma once

// Line ends of ASCII transfers: CR LF on the wire, LF on disk.

#include <cstddef>
#include <string>
#include <string_view>

namespace zl::engine {

// Wire to disk, in place. A CR that ends one block waits for the next: it is dropped when an
// LF follows, and kept otherwise (also at the end of the transfer).
class WireToLocalLineEnds {
public:
    // `data[-1]` must be writable: a CR held from the block before may be put there.
    [[nodiscard]] std::string_view Convert(char* data, std::size_t length);
    // The CR still held at the end of the transfer, if any.
    [[nodiscard]] std::string_view Rest() const;

private:
    bool m_heldCR = false;
};

// Disk to wire: every LF goes out as CR LF.
void AppendWireLineEnds(std::string_view data, std::string& out);

}  // namespace zl::engine
