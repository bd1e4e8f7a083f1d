/*
 * Splits a backslash-separated key path into levels, opens them one below the other and reads,
 * sets or deletes one value on the deepest. RegReadString, RegWriteValue and RegRemoveValue share
 * these steps: SplitPath refuses an unfit path before the registry is touched, and a KeyChain
 * holds the keys until the function returns. RegWriteString and RegWriteValueById prepare their
 * arguments and go through RegWriteValue. The TCP/IP flag at the end stands apart and touches no
 * key.
 */
#include "setup/reg_values.h"

#include "platform/registry/scoped_key.h"

#include <algorithm>
#include <optional>
#include <vector>

using namespace zl::reg;

namespace zl::setup {

namespace {

constexpr std::size_t kMaxPath = 99;
constexpr std::size_t kMaxLevels = 10;
// In bytes, the terminating zero included. Only reading checks it; RegWriteValue passes any size
// on.
constexpr std::uint32_t kMaxValue = 256;

// The views point into `path`, so its text must outlive them. Empty levels are dropped, so a
// leading, doubled or trailing backslash does no harm, and an empty path gives no levels, which
// means the root itself.
std::optional<std::vector<std::string_view>> SplitPath(std::string_view path)
{
    if (path.size() > kMaxPath)
        return std::nullopt;
    std::vector<std::string_view> levels;
    while (!path.empty()) {
        const std::size_t slash = path.find('\\');
        const std::string_view level = path.substr(0, slash);
        if (!level.empty())
            levels.push_back(level);
        // After the last level there is no backslash, and npos + 1 would wrap to 0, so nothing
        // would be removed and the loop would not end.
        path.remove_prefix(slash == std::string_view::npos ? path.size() : slash + 1);
    }
    if (levels.size() > kMaxLevels)
        return std::nullopt;
    return levels;
}

// The keys opened one below the other, closed in reverse order when it goes.
class KeyChain {
public:
    explicit KeyChain(HKEY root) : m_root(root) {}
    KeyChain(const KeyChain&) = delete;
    KeyChain& operator=(const KeyChain&) = delete;
    ~KeyChain()
    {
        // A vector does not promise the order in which it destroys its elements, so the deepest
        // key is popped first by hand.
        while (!m_keys.empty())
            m_keys.pop_back();
    }
    bool Open(std::string_view level, bool create)
    {
        ScopedKey next = create ? ScopedKey::Create(Last(), level) : ScopedKey::Open(Last(), level);
        if (!next)
            return false;
        m_keys.push_back(std::move(next));
        return true;
    }
    // Opens (or creates) each level of `levels` below the last key; false at the first that fails.
    bool OpenAll(const std::vector<std::string_view>& levels, bool create)
    {
        return std::all_of(levels.begin(), levels.end(),
                           [&](std::string_view level) { return Open(level, create); });
    }
    [[nodiscard]] HKEY Last() const { return m_keys.empty() ? m_root : m_keys.back().Get(); }

private:
    HKEY m_root;
    std::vector<ScopedKey> m_keys;
};

}  // namespace

bool RegReadString(HKEY root, std::string_view keyPath, std::string_view valueName,
                   std::string* out)
{
    const std::optional<std::vector<std::string_view>> levels = SplitPath(keyPath);
    if (!levels)
        return false;
    KeyChain chain(root);
    if (!chain.OpenAll(*levels, false))
        return false;
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // Without a buffer this call only asks for type and size, so an unfit value is refused before
    // memory is taken for it.
    if (RegQueryValueEx(chain.Last(), valueName, &type, nullptr, &size) != ERROR_SUCCESS ||
        size > kMaxValue || (type != REG_SZ && type != REG_EXPAND_SZ))
        return false;
    std::vector<std::uint8_t> data(size);
    if (RegQueryValueEx(chain.Last(), valueName, &type, data.data(), &size) != ERROR_SUCCESS)
        return false;
    // The stored text may lack its zero: the bytes 'a', 'b', 0 and the bytes 'a', 'b' both give
    // "ab".
    std::string text(data.begin(), data.begin() + size);
    *out = text.substr(0, text.find('\0'));
    return true;
}

bool RegWriteValue(HKEY root, std::string_view keyPath, std::string_view valueName,
                   std::uint32_t type, const std::uint8_t* data, std::uint32_t size)
{
    const std::optional<std::vector<std::string_view>> levels = SplitPath(keyPath);
    if (!levels)
        return false;
    KeyChain chain(root);
    if (!chain.OpenAll(*levels, true))
        return false;
    return RegSetValueEx(chain.Last(), valueName, type, data, size) == ERROR_SUCCESS;
}

bool RegRemoveValue(HKEY root, std::string_view keyPath, std::string_view valueName)
{
    const std::optional<std::vector<std::string_view>> levels = SplitPath(keyPath);
    if (!levels)
        return false;
    KeyChain chain(root);
    if (!chain.OpenAll(*levels, false))
        return true;
    const long error = RegDeleteValue(chain.Last(), valueName);
    return error == ERROR_SUCCESS || error == ERROR_FILE_NOT_FOUND;
}

void RegWriteValueById(HKEY root, unsigned keyPathId, unsigned valueNameId, std::uint32_t type,
                       const std::uint8_t* data, std::uint32_t size, zl::HINSTANCE module)
{
    // Room for 100 characters and the zero, one more than SplitPath accepts, so a path of 100 is
    // refused rather than cut to 99 and taken for another key.
    char keyPath[kMaxPath + 2];
    char valueName[kMaxValue];
    if (zl::LoadString(module, keyPathId, keyPath, sizeof keyPath) == 0 ||
        zl::LoadString(module, valueNameId, valueName, sizeof valueName) == 0)
        return;
    (void)RegWriteValue(root, keyPath, valueName, type, data, size);
}

bool RegWriteString(HKEY root, std::string_view keyPath, std::string_view valueName,
                    std::string_view text)
{
    // The view need not end in a zero, so a copy gets one, and the size counts it: "abc" is stored
    // as 4 bytes.
    std::string value(text);
    value.push_back('\0');
    return RegWriteValue(root, keyPath, valueName, REG_SZ,
                         reinterpret_cast<const std::uint8_t*>(value.data()),
                         static_cast<std::uint32_t>(value.size()));
}

namespace {
// One flag for the whole process, handed out by reference so that getter and setter share it.
bool& TcpIpInstalled()
{
    static bool installed = true;
    return installed;
}
}  // namespace

int IsTcpIpInstalled()
{
    return TcpIpInstalled() ? 1 : 0;
}

void SetTcpIpInstalled(bool installed)
{
    TcpIpInstalled() = installed;
}

}  // namespace zl::setup
