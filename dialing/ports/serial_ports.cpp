/*
 * Builds an ordered list of serial devices and gives them COM names by position. ProbePorts asks
 * the current prober; the system one walks SerialDevices, which puts the configured paths before
 * those found in the folder, and keeps the devices ProbeDevice accepts. SetPortProber swaps in
 * another prober for the whole process.
 */
#include "dialing/ports/serial_ports.h"

#include "dialing/settings/dial_settings.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace zl::dialing {

namespace {

constexpr const char* kPortsValue = "Ports";
// The order of the families decides the COM numbers. "ttyS" cannot take in other names that start
// alike, because DeviceNumber wants only digits after it.
constexpr const char* kDeviceFamilies[] = {"ttyUSB", "ttyACM", "ttyS"};

// The number after the family's name, or -1: "ttyUSB10" -> 10.
int DeviceNumber(const std::string& name, std::string_view family)
{
    if (name.size() <= family.size() || name.compare(0, family.size(), family) != 0)
        return -1;
    int number = 0;
    for (std::size_t i = family.size(); i < name.size(); ++i) {
        // Stopping once the number is above 9999 keeps the next step at 99999 or less, so it
        // cannot overflow an int.
        if (name[i] < '0' || name[i] > '9' || number > 9999)
            return -1;
        number = number * 10 + (name[i] - '0');
    }
    return number;
}

class SystemPortProber : public PortProber {
public:
    std::vector<std::string> OpenablePorts() override
    {
        std::vector<std::string> ports;
        const std::vector<std::string> devices = SerialDevices();
        // The number comes from the place in the full list, not among the ports that open: if the
        // second of three devices fails, the result is COM1 and COM3, and the third keeps its
        // name.
        for (std::size_t i = 0; i < devices.size() && i < kMaxComPorts; ++i) {
            if (ProbeDevice(devices[i]))
                ports.push_back("COM" + std::to_string(i + 1));
        }
        return ports;
    }
};

PortProber* g_prober = nullptr;

}  // namespace

bool IsDevicePath(std::string_view path)
{
    constexpr std::string_view dev = "/dev/";
    if (path.size() <= dev.size() || path.substr(0, dev.size()) != dev)
        return false;
    const std::string_view rest = path.substr(dev.size());
    std::size_t start = 0;
    // The test is <= so that a trailing slash is seen: for "/dev/a/" the last round finds an empty
    // part and refuses the path.
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('/', start), rest.size());
        const std::string_view part = rest.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::vector<std::string> ConfiguredPortDevices()
{
    std::vector<std::string> devices;
    const std::string text = ReadStringSetting(kPortsValue);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        std::string entry = text.substr(start, end - start);
        // A repeated path is dropped, otherwise one device would take two COM numbers.
        if (IsDevicePath(entry) && std::find(devices.begin(), devices.end(), entry) == devices.end())
            devices.push_back(std::move(entry));
        start = end + 1;
    }
    return devices;
}

std::vector<std::string> SerialDevices(const std::string& devFolder)
{
    std::vector<std::string> devices = ConfiguredPortDevices();
    std::error_code error;
    std::vector<std::string> names;
    // With the error code, a folder that cannot be opened gives an empty listing instead of an
    // exception, and the configured devices remain.
    for (const auto& entry : std::filesystem::directory_iterator(devFolder, error))
        names.push_back(entry.path().filename().string());
    for (std::string_view family : kDeviceFamilies) {
        std::vector<std::pair<int, std::string>> found;
        for (const std::string& name : names) {
            if (const int number = DeviceNumber(name, family); number >= 0)
                found.emplace_back(number, devFolder + "/" + name);
        }
        // Pairs sort by number first, so ttyUSB2 comes before ttyUSB10, which sorting by name
        // would reverse.
        std::sort(found.begin(), found.end());
        for (auto& [number, path] : found) {
            // A device that the setting already names keeps its earlier place.
            if (std::find(devices.begin(), devices.end(), path) == devices.end())
                devices.push_back(std::move(path));
        }
    }
    return devices;
}

bool ProbeDevice(const std::string& path)
{
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || !S_ISCHR(info.st_mode))
        return false;
    // O_NOCTTY keeps the port from becoming the process's controlling terminal, and O_NONBLOCK
    // keeps the open from waiting for a carrier signal.
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        ::close(fd);
        return true;
    }
    // A port that another program holds is still a port.
    return errno == EBUSY || errno == EACCES || errno == EPERM;
}

PortProber& CurrentPortProber()
{
    static SystemPortProber system;
    return g_prober != nullptr ? *g_prober : system;
}

// Ownership stays with the caller, so the prober must outlive its use here. The previous one is
// returned so it can be put back; null brings back the system prober.
PortProber* SetPortProber(PortProber* prober)
{
    PortProber* previous = g_prober;
    g_prober = prober;
    return previous;
}

std::vector<std::string> ProbePorts()
{
    return CurrentPortProber().OpenablePorts();
}

}  // namespace zl::dialing
