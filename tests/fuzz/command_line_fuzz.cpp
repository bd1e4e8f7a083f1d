// Any command line through the application's parser: the argument is a piece of the line, a
// second parse gives the same, and a single argument from the desktop (argv, joined as
// Windows would give it) reads back whole. The resource library's switch words are used.

#include "framework/app/ole_base_app.h"
#include "framework/resource/resource_library.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

class SwitchRecorder : public zl::fw::COleBaseApp {
public:
    SwitchRecorder() : COleBaseApp("FTP") {}
    void OnUnknownSwitch(const std::string& text) override { unknown.push_back(text); }

    struct Parsed {
        bool open, four, reg, unreg;
        std::string argument;
        std::vector<std::string> unknown;
        bool operator==(const Parsed&) const = default;
    };

    Parsed Parse(std::string_view line)
    {
        unknown.clear();
        ParseCommandLine(line);
        return {m_bOpenFile, m_bSwitch4, m_bRegister, m_bUnregister, m_strArgument, unknown};
    }

    std::vector<std::string> unknown;
};

SwitchRecorder* g_app = nullptr;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    g_app = new SwitchRecorder;
    zl::fuzz::Check(zl::fw::g_hResources != nullptr,
                    "the resource library with the switch words loads");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const SwitchRecorder::Parsed parsed = g_app->Parse(line);
    zl::fuzz::Check(line.find(parsed.argument) != std::string_view::npos,
                    "the argument is in the line");
    for (const std::string& text : parsed.unknown)
        zl::fuzz::Check(line.find(text) != std::string_view::npos, "a switch is in the line");
    (void)g_app->Parse("-regserver \"/stale argument\"");
    zl::fuzz::Check(g_app->Parse(line) == parsed, "nothing stays from the parse before");

    // One argument that is no switch, as the desktop hands over a file or a URL; only one
    // that holds both kinds of quote and a blank cannot be quoted.
    const std::string argument(line.substr(0, line.find('\0')));
    const bool quotable = argument.find('"') == std::string::npos ||
                          argument.find('\'') == std::string::npos;
    if (!argument.empty() && argument.front() != '-' && argument.front() != '/' && quotable) {
        const char* argv[] = {"haulmark", argument.c_str(), nullptr};
        const SwitchRecorder::Parsed single = g_app->Parse(zl::ui::BuildCommandLine(2, argv));
        zl::fuzz::Check(single.argument == argument, "one argument reads back whole");
    }
    return 0;
}
