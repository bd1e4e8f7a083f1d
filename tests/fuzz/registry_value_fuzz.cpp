// Values of any type and bytes, as a damaged or foreign registry database may hold them, read
// with each of the registry's value readers: none reads past the value or its buffer.

#include "framework/registry/registry_key.h"
#include "platform/registry/scoped_key.h"
#include "tests/fuzz/fuzz_check.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

namespace {

using zl::fw::CRegistryKey;

constexpr const char* kKey = "Software\\Zephline Fuzz";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* folder = std::getenv("TMPDIR");
    const std::string path = std::string(folder ? folder : "/tmp") + "/zl-fuzz-registry-" +
                             std::to_string(getpid()) + ".db";
    std::remove(path.c_str());
    setenv("ZEPHLINE_REGISTRY", path.c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zl::reg;
    if (size < 2)
        return 0;
    // The first byte is the value's type, the second the size of the reader's buffer.
    const std::uint32_t type = data[0] % 8;
    const std::uint32_t bufferSize = data[1];
    const std::uint8_t* bytes = data + 2;
    const auto length = std::uint32_t(size - 2);

    const ScopedKey key = ScopedKey::Create(HKEY_CURRENT_USER, kKey);
    zl::fuzz::Check(static_cast<bool>(key), "key opens");
    zl::fuzz::Check(RegSetValueEx(key.Get(), "value", type, bytes, length) == ERROR_SUCCESS,
                    "value is set");

    // A buffer of exactly its size: the sanitizer sees a byte written past it.
    std::uint32_t gotType = 0;
    std::uint32_t gotSize = bufferSize;
    auto buffer = std::make_unique<std::uint8_t[]>(bufferSize);
    const long result = RegQueryValueEx(key.Get(), "value", &gotType, buffer.get(), &gotSize);
    zl::fuzz::Check(gotType == type, "the type reads back");
    if (length <= bufferSize) {
        zl::fuzz::Check(result == ERROR_SUCCESS && gotSize == length &&
                            std::memcmp(buffer.get(), bytes, length) == 0,
                        "a value that fits reads back whole");
    } else {
        zl::fuzz::Check(result == ERROR_MORE_DATA && gotSize == length,
                        "a short buffer is told the size");
    }

    CRegistryKey reader(HKEY_CURRENT_USER, kKey);
    const std::string& text = reader.GetString("value");
    zl::fuzz::Check(text.size() <= length && (type == REG_SZ || text.empty()),
                    "a text is read from a text value only, within it");
    const std::uint32_t number = reader.GetDWORD("value");
    zl::fuzz::Check(number == 0 || (type == REG_DWORD && length >= 4), "a number from a number");
    std::uint32_t binarySize = 0;
    const std::unique_ptr<std::uint8_t[]> binary = reader.GetBinary("value", &binarySize);
    if (type == REG_BINARY)
        zl::fuzz::Check(binarySize == length && std::memcmp(binary.get(), bytes, length) == 0,
                        "binary reads back whole");
    else
        zl::fuzz::Check(!binary && binarySize == 0, "binary from binary values only");
    return 0;
}
