// The modem database file as a damaged or foreign copy of it holds it: it opens, every listed
// model is found again with its settings, and the same file with Windows line ends lists the
// same. The input's first line is also looked up as a hardware id.

#include "dialing/modemdb/modem_database.h"
#include "tests/fuzz/fuzz_check.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using zl::dialing::CModemDatabase;

// Set once by LLVMFuzzerInitialize. Each call of Listed writes its input to this one path, so the
// second listing of an input replaces the first one's file.
std::string g_path;

// What the database tells of every model of every vendor, as text.
std::vector<std::string> Listed(std::string_view file)
{
    // The stream is a temporary that closes at the end of this statement, so all bytes are in the
    // file before Open reads it.
    std::ofstream(g_path, std::ios::binary | std::ios::trunc) << file;
    CModemDatabase::SetFilePath(g_path);
    CModemDatabase db;
    zl::fuzz::Check(db.Open(), "the file opens");
    std::vector<std::string> listed;
    std::string vendor;
    std::uint16_t vendorId = 0;
    zl::fuzz::Check(db.EnumVendorsInit(0), "the vendors list");
    while (db.EnumVendors(&vendor, &vendorId)) {
        listed.push_back("V" + std::to_string(vendorId) + vendor);
        // The models are walked with an object of their own, so the vendor loop over db is not
        // restarted inside its own body.
        CModemDatabase models;
        zl::fuzz::Check(models.Open() && models.EnumModemsInit(vendorId), "the models list");
        std::string model;
        std::uint16_t modelId = 0;
        while (models.EnumModems(&model, &modelId)) {
            std::string name;
            zl::fuzz::Check(db.GetModemString(modelId, CModemDatabase::kName, &name),
                            "a listed model is found");
            std::string entry = "M" + std::to_string(modelId) + model + '|' + name;
            std::uint16_t fax = 0;
            std::uint16_t data = 0;
            std::uint16_t voice = 0;
            // A record the model lacks is no failure; it only leaves its part out, so both
            // listings must lack it alike. Model 7 "X" named "X", with fax record 2 (init "AT",
            // class 1) and data record 5 (inits "AT" and "E0"), gives "M7X|X|F2AT1|D5AT,E0,".
            if (db.GetModemWord(modelId, CModemDatabase::kFaxRecord, &fax)) {
                std::string init;
                std::uint8_t faxClass = 0;
                entry += "|F" + std::to_string(fax);
                if (db.GetFaxString(fax, CModemDatabase::kFaxInit, &init) &&
                    db.GetFaxByte(fax, CModemDatabase::kFaxClass, &faxClass))
                    entry += init + std::to_string(faxClass);
            }
            if (db.GetModemWord(modelId, CModemDatabase::kDataRecord, &data)) {
                entry += "|D" + std::to_string(data);
                for (int i = 0; i < 4; ++i) {
                    std::string init;
                    if (db.GetDataString(data, CModemDatabase::kDataInitFirst + i, &init))
                        entry += init + ',';
                }
            }
            if (db.GetModemWord(modelId, CModemDatabase::kVoice, &voice))
                entry += "|voice";
            listed.push_back(std::move(entry));
        }
    }
    std::string_view firstLine = file.substr(0, file.find('\n'));
    // Without this the Windows form of the file would look up an id with a CR at its end, and the
    // two listings could differ.
    if (firstLine.ends_with('\r'))
        firstLine.remove_suffix(1);
    listed.push_back(std::to_string(db.MatchHardwareID(firstLine)));
    return listed;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const char* folder = std::getenv("TMPDIR");
    // The process id keeps fuzzers that run side by side from writing over each other's file.
    g_path = std::string(folder ? folder : "/tmp") + "/zl-fuzz-modems-" + std::to_string(getpid()) +
             ".dat";
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file(reinterpret_cast<const char*>(data), size);
    std::string windows;
    for (std::size_t i = 0; i < file.size(); ++i) {
        // Only a bare LF gets a CR, judged by the input and not by what was written: "a\nb\r\n"
        // becomes "a\r\nb\r\n".
        if (file[i] == '\n' && (i == 0 || file[i - 1] != '\r'))
            windows += '\r';
        windows += file[i];
    }
    const std::vector<std::string> listed = Listed(file);
    zl::fuzz::Check(Listed(windows) == listed, "Windows line ends list the same");
    std::remove(g_path.c_str());
    return 0;
}
