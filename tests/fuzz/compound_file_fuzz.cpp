// Any file read as a compound file: it is refused with a reason, or read whole, and what was
// read writes and reads back the same.

#include "platform/storage/compound_file.h"
#include "tests/fuzz/fuzz_check.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>

namespace {

std::string g_input;   // the file the input is written to
std::string g_output;  // where what was read is written again

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* folder = std::getenv("TMPDIR");
    const std::string base = std::string(folder ? folder : "/tmp") + "/zl-fuzz-compound-" +
                             std::to_string(getpid());
    g_input = base + "-in";
    g_output = base + "-out";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    {
        std::ofstream file(g_input, std::ios::binary | std::ios::trunc);
        file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
    }
    std::string error;
    const std::optional<zl::CompoundFile> read = zl::ReadCompoundFile(g_input, &error);
    if (!read) {
        zl::fuzz::Check(!error.empty(), "a refused file has a reason");
        return 0;
    }
    zl::fuzz::Check(zl::WriteCompoundFile(g_output, *read, zl::FilePermissions::ownerOnly, &error),
                    "what was read can be written");
    const std::optional<zl::CompoundFile> back = zl::ReadCompoundFile(g_output, &error);
    zl::fuzz::Check(back && back->classId == read->classId && back->contents == read->contents,
                    "a written file reads back the same");
    std::remove(g_output.c_str());
    return 0;
}
