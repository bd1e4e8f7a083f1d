#pragma once

// Serial ports under the names the records keep, "COM1" to "COM32". COMn keeps meaning the same
// device as others come and go: the numbering is kept in a setting, and a device seen for the
// first time takes the next number there (under its /dev/serial/by-id name when it has one, as
// that name stays with the device). A device reached by two paths is one port. Ports are never
// opened to probe them, so no modem's control lines move: what a stat and the permissions
// answer is enough.

#include <string>
#include <string_view>
#include <vector>

namespace zl::dialing {

inline constexpr int kMaxComPorts = 32;

enum class PortState { absent, available, inUse, needsPermission };

// The setting: device paths in COM order, separated by ';', in the text value "Ports" of
// HKEY_CURRENT_USER\Software\Quillon\VRELDIALC. Entries that are no plain path under
// `devFolder` are ignored.
[[nodiscard]] std::vector<std::string> ConfiguredPortDevices(const std::string& devFolder = "/dev");

// The serial devices in COM order: the configured ones, then those found in `devFolder` that
// no configured path reaches, which are added to the setting.
[[nodiscard]] std::vector<std::string> SerialDevices(const std::string& devFolder = "/dev");

// What a failed open or permission check with `error` says of a port.
[[nodiscard]] PortState PortStateOfError(int error);
// Whether `path` is a serial port and whether the user can use it now, without opening it.
// `lockFolder` holds the UUCP lock files (LCK..ttyUSB0) of ports in use.
[[nodiscard]] PortState ProbeDevice(const std::string& path,
                                    const std::string& lockFolder = "/var/lock");

// A plain path below `devFolder` (no empty, "." or ".." parts); what a setting may name.
[[nodiscard]] bool IsDevicePath(std::string_view path, std::string_view devFolder = "/dev");

class PortProber {
public:
    virtual ~PortProber() = default;
    // The COM names of the ports that are there (in use, or needing permission too), in COM
    // order.
    [[nodiscard]] virtual std::vector<std::string> OpenablePorts() = 0;
    // Those of them the user may not open.
    [[nodiscard]] virtual std::vector<std::string> PortsNeedingPermission() { return {}; }
};

// The prober set, else the one over the system's serial devices.
PortProber& CurrentPortProber();
PortProber* SetPortProber(PortProber* prober);

// The openable ports of the current prober.
[[nodiscard]] std::vector<std::string> ProbePorts();
// A line for the user when some ports need permission, else "".
[[nodiscard]] std::string PortPermissionNote();

}  // namespace zl::dialing
