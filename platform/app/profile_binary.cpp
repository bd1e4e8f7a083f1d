/*
 * Adapts the vector-based binary profile calls of AppContext to caller-supplied buffers; the
 * Static variants pass in the shared context.
 */
#include "platform/app/profile_binary.h"

#include <cstring>
#include <vector>

namespace zl {

bool WriteProfileBinary(const AppContext& app, std::string_view section, std::string_view entry,
                        const std::uint8_t* data, std::uint32_t size)
{
    return app.WriteProfileBinary(section, entry, data, size);
}

bool GetProfileBinary(const AppContext& app, std::string_view section, std::string_view entry,
                      std::uint8_t* buffer, std::uint32_t* size)
{
    // The value is fetched whole first, so its type and size are known before the buffer is
    // touched.
    std::vector<std::uint8_t> bytes;
    if (size == nullptr || !app.GetProfileBinary(section, entry, &bytes))
        return false;
    const auto needed = static_cast<std::uint32_t>(bytes.size());
    if (buffer != nullptr) {
        // For a 12-byte value, *size 8 fails and becomes 12; *size 20 succeeds and also becomes
        // 12.
        if (needed > *size) {
            *size = needed;
            return false;
        }
        // An empty vector may give a null data(), which memcpy must not receive even for zero
        // bytes.
        if (needed > 0)
            std::memcpy(buffer, bytes.data(), needed);
    }
    *size = needed;
    return true;
}

bool WriteProfileBinaryStatic(std::string_view section, std::string_view entry,
                              const std::uint8_t* data, std::uint32_t size)
{
    return WriteProfileBinary(appContext(), section, entry, data, size);
}

bool GetProfileBinaryStatic(std::string_view section, std::string_view entry, std::uint8_t* buffer,
                            std::uint32_t* size)
{
    return GetProfileBinary(appContext(), section, entry, buffer, size);
}

}  // namespace zl
