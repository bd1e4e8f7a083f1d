#pragma once

// The in-place status block: 8 bytes of shared memory (state, then value, two 32-bit words)
// through which a document active in place shows the session's status to its container. It is
// named "Yo" and the program's instance number in lower-case hexadecimal, made readable and
// writable by its owner only, and unlinked when it goes.

#include <cstdint>
#include <string>

namespace zl::browser {

class StatusBlock {
public:
    StatusBlock() = default;
    ~StatusBlock();
    StatusBlock(const StatusBlock&) = delete;
    StatusBlock& operator=(const StatusBlock&) = delete;

    // "Yo" and the instance number (the process id on Linux): the same for the program's life.
    [[nodiscard]] static std::string Name();
    // The text that tells the container the block's name.
    [[nodiscard]] static std::string Announcement() { return "~~~F" + Name(); }

    // Makes the block, with state 3 (disconnected) and value 0; false when it cannot be made.
    bool Create();
    [[nodiscard]] bool IsOpen() const { return m_pWords != nullptr; }
    // State first, then value, as the container reads them without a lock.
    void Write(std::int32_t state, std::int32_t value);
    [[nodiscard]] std::int32_t State() const { return m_pWords != nullptr ? m_pWords[0] : 0; }
    [[nodiscard]] std::int32_t Value() const { return m_pWords != nullptr ? m_pWords[1] : 0; }

    static constexpr std::size_t kSize = 8;

private:
    volatile std::int32_t* m_pWords = nullptr;
};

}  // namespace zl::browser
