#pragma once

// Serial ports under the names the records keep, "COM1" to "COM32". COMn is the n-th serial
// device: first those the setting names, then /dev/ttyUSB*, /dev/ttyACM* and /dev/ttyS* as
// found. Only character devices under /dev are ever opened, and never so that the open blocks.

#include <string>
#include <string_view>
#include <vector>

namespace zl::dialing {

inline constexpr int kMaxComPorts = 32;

// The setting: device paths that take the first COM numbers, separated by ';', in the text
// value "Ports" of HKEY_CURRENT_USER\Software\Quillon\VRELDIALC. Entries that are no plain
// path under /dev are ignored.
[[nodiscard]] std::vector<std::string> ConfiguredPortDevices();

// The serial devices in COM order: the configured ones, then those found in `devFolder`.
[[nodiscard]] std::vector<std::string> SerialDevices(const std::string& devFolder = "/dev");

// Whether `path` is a serial port that can be opened now, or one in use: a character device,
// opened without blocking and closed at once.
[[nodiscard]] bool ProbeDevice(const std::string& path);

// A plain path below /dev (no empty, "." or ".." parts); what a setting may name.
[[nodiscard]] bool IsDevicePath(std::string_view path);

class PortProber {
public:
    virtual ~PortProber() = default;
    // The COM names whose devices can be opened (or are in use), in COM order.
    [[nodiscard]] virtual std::vector<std::string> OpenablePorts() = 0;
};

// The prober set, else the one over the system's serial devices.
PortProber& CurrentPortProber();
PortProber* SetPortProber(PortProber* prober);

// The openable ports of the current prober.
[[nodiscard]] std::vector<std::string> ProbePorts();

}  // namespace zl::dialing
