#pragma once

// The modem database: manufacturers and their models, and for each model its name, model
// name, hardware ids and the data, fax and voice settings it has. It is a data file that ships
// beside the library (modems.dat), read once. Values are asked for by property number, as the
// dialing pages know them; a value the model does not have is reported missing.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace zl::dialing {

class CModemDatabase {
public:
    // Modem properties.
    static constexpr int kName = 0;         // string
    static constexpr int kModelName = 4;    // string
    static constexpr int kFaxRecord = 18;   // word
    static constexpr int kDataRecord = 22;  // word
    static constexpr int kVoice = 30;       // word
    // Fax properties.
    static constexpr int kFaxInit = 2;        // string
    static constexpr int kFaxReset = 4;       // string
    static constexpr int kFaxSpeedCount = 1;  // byte
    static constexpr int kFaxOptions = 3;     // byte
    static constexpr int kFaxClass = 5;       // byte
    // Data properties: strings 2 to 5 are the initialization strings.
    static constexpr int kDataInitFirst = 2;
    static constexpr int kDataOptions = 6;  // byte

    // False when the file cannot be read.
    bool Open();
    void Close();

    bool GetModemString(std::uint16_t modelId, int property, std::string* value) const;
    bool GetModemWord(std::uint16_t modelId, int property, std::uint16_t* value) const;
    bool GetFaxString(std::uint16_t faxId, int property, std::string* value) const;
    bool GetFaxByte(std::uint16_t faxId, int property, std::uint8_t* value) const;
    bool GetDataString(std::uint16_t dataId, int property, std::string* value) const;
    bool GetDataByte(std::uint16_t dataId, int property, std::uint8_t* value) const;

    // Manufacturers, then the models of one, by name and id: Init, Enum until false, End.
    bool EnumVendorsInit(int start);
    bool EnumVendors(std::string* name, std::uint16_t* vendorId);
    void EnumVendorsEnd();
    bool EnumModemsInit(std::uint16_t vendorId);
    bool EnumModems(std::string* name, std::uint16_t* modelId);
    void EnumModemsEnd();

    // The model with the hardware id (case ignored), 0 when none.
    [[nodiscard]] std::uint16_t MatchHardwareID(std::string_view hardwareId);

    // The file read, in place of the one beside the library, read anew at the next Open; for
    // tests. "" restores it.
    static void SetFilePath(std::string path);

private:
    struct Contents;
    static std::map<std::string, std::shared_ptr<const Contents>>& ReadFiles();

    std::shared_ptr<const Contents> m_contents;
    std::size_t m_vendor = 0;
    std::uint16_t m_listedVendor = 0;
    std::size_t m_model = 0;
};

}  // namespace zl::dialing
