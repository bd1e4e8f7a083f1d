#pragma once

// An OLE failure that a server hands back to its container, with its status code.

#include <cstdint>
#include <stdexcept>

namespace zl::ui {

// The verb is not carried out (a success code: the container is told, nothing failed).
inline constexpr std::int32_t OLEOBJ_S_INVALIDVERB = 0x00040180;

class COleException : public std::runtime_error {
public:
    explicit COleException(std::int32_t status) : std::runtime_error("OLE status"), m_sc(status) {}

    [[nodiscard]] std::int32_t Status() const { return m_sc; }

private:
    std::int32_t m_sc;
};

}  // namespace zl::ui
