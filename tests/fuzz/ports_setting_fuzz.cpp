// The "Ports" setting as any program may write it: the devices taken from it are plain paths
// under /dev, each once, each an entry of the text as it stands, and written back as the
// setting they give themselves again.

#include "dialing/ports/serial_ports.h"
#include "platform/registry/scoped_key.h"
#include "tests/fuzz/fuzz_check.h"

#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zl::dialing;

// Kept outside LLVMFuzzerInitialize because the exit handler, a lambda without captures, still
// needs the path when the process ends.
std::string g_registry;

// Stores the bytes as they are, with no NUL added, so the value may lack an end or hold a NUL in
// its middle.
void SetPorts(const std::uint8_t* bytes, std::size_t size)
{
    using namespace zl::reg;
    const ScopedKey key = ScopedKey::Create(HKEY_CURRENT_USER, "Software\\Quillon\\VRELDIALC");
    zl::fuzz::Check(static_cast<bool>(key), "the key opens");
    zl::fuzz::Check(RegSetValueEx(key.Get(), "Ports", REG_SZ, bytes,
                                  static_cast<std::uint32_t>(size)) == ERROR_SUCCESS,
                    "the value is set");
}

// Splits at each semicolon and keeps empty entries: "a;;b" gives "a", "" and "b", and an empty
// text gives one empty entry. The views point into the caller's text.
std::vector<std::string_view> Entries(std::string_view text)
{
    std::vector<std::string_view> entries;
    while (true) {
        const std::size_t end = text.find(';');
        entries.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            return entries;
        text.remove_prefix(end + 1);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* folder = std::getenv("TMPDIR");
    g_registry = std::string(folder ? folder : "/tmp") + "/zl-fuzz-ports-" +
                 std::to_string(getpid()) + ".db";
    // A file left by an earlier process with the same id would bring its old values into this run.
    std::remove(g_registry.c_str());
    setenv("ZEPHLINE_REGISTRY", g_registry.c_str(), 1);
    std::atexit([] { std::remove(g_registry.c_str()); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SetPorts(data, size);
    const std::vector<std::string> devices = ConfiguredPortDevices();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A text value ends at its first NUL, so a device named only after one does not count as an
    // entry.
    const std::vector<std::string_view> entries = Entries(text.substr(0, text.find('\0')));
    std::string written;
    for (std::size_t i = 0; i < devices.size(); ++i) {
        const std::string& device = devices[i];
        // The prefix alone is not enough: "/dev/../etc/x" has it and still leads out of /dev. The
        // endings are tested apart because "/dev/.." does not contain "/../".
        zl::fuzz::Check(IsDevicePath(device) && device.starts_with("/dev/") &&
                            device.find("//") == std::string::npos &&
                            device.find("/./") == std::string::npos &&
                            device.find("/../") == std::string::npos && !device.ends_with("/.") &&
                            !device.ends_with("/..") && !device.ends_with("/"),
                        "a device is a plain path under /dev");
        // Compared byte for byte, so an entry with a blank before its path does not vouch for the
        // path without it.
        zl::fuzz::Check(std::find(entries.begin(), entries.end(), device) != entries.end(),
                        "a device is an entry of the setting");
        // The search covers only the devices before this one, and its end iterator means that none
        // of them is equal.
        zl::fuzz::Check(std::find(devices.begin(), devices.begin() + static_cast<long>(i),
                                  device) == devices.begin() + static_cast<long>(i),
                        "each device once");
        written += (i == 0 ? "" : ";") + device;
    }
    // Must come before the setting is written back, while the registry still holds the input's own
    // text.
    zl::fuzz::Check(SerialDevices("/nonexistent") == ConfiguredPortDevices("/nonexistent"),
                    "with no device found, the configured ones are the ports");
    // With no devices this stores an empty value, which must again give none.
    SetPorts(reinterpret_cast<const std::uint8_t*>(written.data()), written.size());
    zl::fuzz::Check(ConfiguredPortDevices() == devices, "the devices written back read the same");
    return 0;
}
