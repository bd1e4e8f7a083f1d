#include "dialing/ports/serial_ports.h"

#include "dialing/settings/dial_settings.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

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

// The character device `path` reaches, 0 when none.
dev_t CharacterDevice(const std::string& path)
{
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode) ? info.st_rdev : 0;
}

// The kernel makes ttyS nodes whether or not a UART is behind them; sysfs says which are real
// (type 0: none).
bool LegacyPortWithoutHardware(const std::string& path)
{
    std::error_code error;
    const std::string name = std::filesystem::canonical(path, error).filename().string();
    if (error || !name.starts_with("ttyS"))
        return false;
    std::ifstream type("/sys/class/tty/" + name + "/type");
    int value = -1;
    return static_cast<bool>(type >> value) && value == 0;
}

std::vector<std::string> FoundDevices(const std::string& devFolder)
{
    std::error_code error;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(devFolder, error))
        names.push_back(entry.path().filename().string());
    std::vector<std::string> devices;
    for (std::string_view family : kDeviceFamilies) {
        std::vector<std::pair<int, std::string>> found;
        for (const std::string& name : names) {
            if (const int number = DeviceNumber(name, family); number >= 0)
                found.emplace_back(number, devFolder + "/" + name);
        }
        std::sort(found.begin(), found.end());
        for (auto& [number, path] : found)
            devices.push_back(std::move(path));
    }
    return devices;
}

// The names that stay with a device wherever it is plugged in, by the device they reach.
std::map<dev_t, std::string> StableNames(const std::string& devFolder)
{
    std::error_code error;
    std::vector<std::string> links;
    for (const auto& entry :
         std::filesystem::directory_iterator(devFolder + "/serial/by-id", error))
        links.push_back(entry.path().string());
    std::sort(links.begin(), links.end());
    std::map<dev_t, std::string> names;
    for (const std::string& link : links) {
        if (const dev_t device = CharacterDevice(link); device != 0)
            names.emplace(device, link);
    }
    return names;
}

class SystemPortProber : public PortProber {
public:
    std::vector<std::string> OpenablePorts() override { return Ports(false); }
    std::vector<std::string> PortsNeedingPermission() override { return Ports(true); }

private:
    static std::vector<std::string> Ports(bool needingPermission)
    {
        std::vector<std::string> ports;
        const std::vector<std::string> devices = SerialDevices();
        for (std::size_t i = 0; i < devices.size() && i < kMaxComPorts; ++i) {
            const PortState state = ProbeDevice(devices[i]);
            if (needingPermission ? state == PortState::needsPermission
                                  : state != PortState::absent)
                ports.push_back("COM" + std::to_string(i + 1));
        }
        return ports;
    }
};

PortProber* g_prober = nullptr;

}  // namespace

bool IsDevicePath(std::string_view path, std::string_view devFolder)
{
    if (path.size() <= devFolder.size() + 1 || path.substr(0, devFolder.size()) != devFolder ||
        path[devFolder.size()] != '/')
        return false;
    const std::string_view rest = path.substr(devFolder.size() + 1);
    std::size_t start = 0;
    while (start <= rest.size()) {
        const std::size_t end = std::min(rest.find('/', start), rest.size());
        const std::string_view part = rest.substr(start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return true;
}

std::vector<std::string> ConfiguredPortDevices(const std::string& devFolder)
{
    std::vector<std::string> devices;
    const std::string text = ReadStringSetting(kPortsValue);
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        std::string entry = text.substr(start, end - start);
        if (IsDevicePath(entry, devFolder) &&
            std::find(devices.begin(), devices.end(), entry) == devices.end())
            devices.push_back(std::move(entry));
        start = end + 1;
    }
    return devices;
}

std::vector<std::string> SerialDevices(const std::string& devFolder)
{
    std::vector<std::string> devices = ConfiguredPortDevices(devFolder);
    std::set<dev_t> numbered;
    for (const std::string& device : devices) {
        if (const dev_t reached = CharacterDevice(device); reached != 0)
            numbered.insert(reached);
    }
    const std::map<dev_t, std::string> stable = StableNames(devFolder);
    bool added = false;
    for (const std::string& path : FoundDevices(devFolder)) {
        const dev_t device = CharacterDevice(path);
        if (device == 0 || numbered.count(device) != 0 || LegacyPortWithoutHardware(path))
            continue;
        numbered.insert(device);
        const auto name = stable.find(device);
        devices.push_back(name != stable.end() ? name->second : path);
        added = true;
    }
    if (added) {
        std::string text;
        for (const std::string& device : devices)
            text += (text.empty() ? "" : ";") + device;
        WriteStringSetting(kPortsValue, text);
    }
    return devices;
}

PortState PortStateOfError(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS: return PortState::needsPermission;
    case EBUSY:
    case ETXTBSY: return PortState::inUse;
    default: return PortState::absent;
    }
}

PortState ProbeDevice(const std::string& path, const std::string& lockFolder)
{
    if (CharacterDevice(path) == 0 || LegacyPortWithoutHardware(path))
        return PortState::absent;
    if (::access(path.c_str(), R_OK | W_OK) != 0)
        return PortStateOfError(errno);
    // A program that dials locks the port the UUCP way.
    std::error_code error;
    const std::string name = std::filesystem::canonical(path, error).filename().string();
    if (!error && std::filesystem::exists(lockFolder + "/LCK.." + name, error))
        return PortState::inUse;
    return PortState::available;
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

std::string PortPermissionNote()
{
    const std::vector<std::string> ports = CurrentPortProber().PortsNeedingPermission();
    if (ports.empty())
        return {};
    std::string names;
    for (std::size_t i = 0; i < ports.size(); ++i)
        names += (i == 0 ? "" : i + 1 == ports.size() ? " and " : ", ") + ports[i];
    return "You may not use " + names +
           " yet: ask to be added to the \"dialout\" group, then log in again.";
}

}  // namespace zl::dialing
