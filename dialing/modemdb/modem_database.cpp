/*
 * Reads modem descriptions from a text file of '|'-separated lines and answers lookups by model,
 * fax and data id. Open parses a file the first time its path is used and shares the result
 * through ReadFiles; each database object holds a reference to it and its own listing positions.
 * Lookups fail until Open has succeeded, except MatchHardwareID, which opens the file itself.
 * Vendors and models are listed by an Init call and then repeated calls until one returns false.
 */
#include "dialing/modemdb/modem_database.h"

#include <dlfcn.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace zl::dialing {

namespace {

// In bytes, counted before a trailing carriage return is removed. A longer line is skipped whole,
// not cut.
constexpr std::size_t kLongestLine = 4096;

struct Vendor {
    std::uint16_t id;
    std::string name;
};

// fax and data are keys into the maps of Contents, empty when the model names none. A key may lack
// a record, in which case the fax or data lookups return false.
struct Model {
    std::uint16_t id;
    std::uint16_t vendor;
    std::string name;
    std::string modelName;
    std::vector<std::string> hardwareIds;
    std::optional<std::uint16_t> fax;
    std::optional<std::uint16_t> data;
    bool voice;
};

struct Fax {
    std::string init;
    std::string reset;
    std::uint8_t speedCount;
    std::uint8_t options;
    std::uint8_t faxClass;
};

struct Data {
    std::string init[4];
    std::uint8_t options;
};

// Empty fields are kept, so "V|3|" gives three fields, the last one empty. The result has at least
// one field even for an empty line, which is why Add may read f[0] unchecked.
std::vector<std::string> Split(const std::string& line, char separator)
{
    std::vector<std::string> fields;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = line.find(separator, start);
        // At the last field end is npos; the count is then far too large and substr cuts it to the
        // rest of the line.
        fields.push_back(line.substr(start, end - start));
        if (end == std::string::npos)
            return fields;
        start = end + 1;
    }
}

// Accepts a text only if all of it is a number that fits the type: "", " 12", "12x", 70000 for 16
// bits and 256 for 8 bits all give nullopt. An 8-bit type is still read as a number, not as a
// character.
template <typename Number>
std::optional<Number> ToNumber(const std::string& text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

std::string Folded(std::string_view text)
{
    std::string folded(text);
    // tolower is undefined for negative values, so bytes from 0x80 up have to pass through
    // unsigned char.
    std::transform(folded.begin(), folded.end(), folded.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return folded;
}

std::string& FilePathOverride()
{
    static std::string path;
    return path;
}

// Beside the library's own file.
std::string DefaultFilePath()
{
    // Looks up the loaded object that contains this function, so the path follows the library and
    // not the working directory. The path is empty when the lookup fails.
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&DefaultFilePath), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return (std::filesystem::path(info.dli_fname).parent_path() / "modems.dat").string();
}

}  // namespace

// The parsed file. Vendors and models keep the order of the file, which listing and matching
// follow. It is shared as const once Read returns, so several databases can use one copy.
struct CModemDatabase::Contents {
    std::vector<Vendor> vendors;
    std::vector<Model> models;
    std::map<std::uint16_t, Fax> fax;
    std::map<std::uint16_t, Data> data;

    // With duplicate model ids the first line wins, whereas a later fax or data line replaces an
    // earlier one of the same id. The pointer lasts as long as this object.
    [[nodiscard]] const Model* FindModel(std::uint16_t id) const
    {
        for (const Model& model : models) {
            if (model.id == id)
                return &model;
        }
        return nullptr;
    }

    // A line that does not fit its kind is left out.
    void Add(const std::vector<std::string>& f)
    {
        // The first field names the kind and the number of fields must match exactly, so a '|'
        // inside a name drops the line. "M|12|3|Name|Model|ID1;ID2|5||1" is model 12 of vendor 3
        // with two hardware ids, fax record 5, no data record and voice.
        const std::string& kind = f[0];
        if (kind == "V" && f.size() == 3) {
            if (const auto id = ToNumber<std::uint16_t>(f[1]))
                vendors.push_back({*id, f[2]});
        } else if (kind == "M" && f.size() == 9) {
            const auto id = ToNumber<std::uint16_t>(f[1]);
            const auto vendor = ToNumber<std::uint16_t>(f[2]);
            // Id 0 is refused because MatchHardwareID returns 0 for no match.
            if (!id || !vendor || *id == 0)
                return;
            Model model{*id,
                        *vendor,
                        f[3],
                        f[4],
                        {},
                        ToNumber<std::uint16_t>(f[6]),
                        ToNumber<std::uint16_t>(f[7]),
                        f[8] == "1"};
            // Splitting an empty field would give one empty hardware id, and an empty search would
            // then match this model.
            if (!f[5].empty())
                model.hardwareIds = Split(f[5], ';');
            models.push_back(std::move(model));
        } else if (kind == "F" && f.size() == 7) {
            const auto id = ToNumber<std::uint16_t>(f[1]);
            const auto speeds = ToNumber<std::uint8_t>(f[4]);
            const auto options = ToNumber<std::uint8_t>(f[5]);
            const auto faxClass = ToNumber<std::uint8_t>(f[6]);
            if (id && speeds && options && faxClass)
                fax[*id] = {f[2], f[3], *speeds, *options, *faxClass};
        } else if (kind == "D" && f.size() == 7) {
            const auto id = ToNumber<std::uint16_t>(f[1]);
            const auto options = ToNumber<std::uint8_t>(f[6]);
            if (id && options)
                data[*id] = {{f[2], f[3], f[4], f[5]}, *options};
        }
    }

    // Returns null only when the file cannot be opened. A file without a single usable line gives
    // empty contents, which Open accepts.
    static std::shared_ptr<const Contents> Read(const std::string& path)
    {
        std::ifstream in(path);
        if (!in)
            return nullptr;
        auto contents = std::make_shared<Contents>();
        std::string line;
        while (std::getline(in, line)) {
            if (line.size() > kLongestLine)
                continue;
            // getline removes only the newline, so a file with CRLF line ends would leave '\r' in
            // the last field, and a voice field of "1\r" would not equal "1".
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            if (line.empty() || line[0] == '#')
                continue;
            contents->Add(Split(line, '|'));
        }
        return contents;
    }
};

// Each file is read once and kept, until it is set again; databases open on it keep their copy.
std::map<std::string, std::shared_ptr<const CModemDatabase::Contents>>& CModemDatabase::ReadFiles()
{
    static std::map<std::string, std::shared_ptr<const Contents>> read;
    return read;
}

// Setting a path again makes the next Open read that file afresh. The erase has to come before the
// move, which takes the text out of path. An empty path returns to the default file and leaves its
// cached contents in place.
void CModemDatabase::SetFilePath(std::string path)
{
    if (!path.empty())
        ReadFiles().erase(path);
    FilePathOverride() = std::move(path);
}

// A failed read is not cached, so a later call tries the file again. On failure the object keeps
// the contents it had before.
bool CModemDatabase::Open()
{
    auto& read = ReadFiles();
    const std::string path = FilePathOverride().empty() ? DefaultFilePath() : FilePathOverride();
    auto it = read.find(path);
    if (it == read.end()) {
        std::shared_ptr<const Contents> contents = Contents::Read(path);
        if (!contents)
            return false;
        it = read.emplace(path, std::move(contents)).first;
    }
    m_contents = it->second;
    return true;
}

// Gives up this object's reference only; the cache still holds the contents, so opening again
// normally needs no file access.
void CModemDatabase::Close()
{
    m_contents = nullptr;
}

// As in the other lookups, *value is written only on success; ExtractModemData relies on this to
// keep fields the database does not supply.
bool CModemDatabase::GetModemString(std::uint16_t modelId, int property, std::string* value) const
{
    const Model* model = m_contents != nullptr ? m_contents->FindModel(modelId) : nullptr;
    if (model == nullptr)
        return false;
    if (property == kName)
        *value = model->name;
    else if (property == kModelName)
        *value = model->modelName;
    else
        return false;
    return true;
}

// For kVoice a model without voice returns false instead of a word of 0, so callers can go by the
// result alone.
bool CModemDatabase::GetModemWord(std::uint16_t modelId, int property, std::uint16_t* value) const
{
    const Model* model = m_contents != nullptr ? m_contents->FindModel(modelId) : nullptr;
    if (model == nullptr)
        return false;
    std::optional<std::uint16_t> word;
    if (property == kFaxRecord)
        word = model->fax;
    else if (property == kDataRecord)
        word = model->data;
    else if (property == kVoice && model->voice)
        word = 1;
    if (!word)
        return false;
    *value = *word;
    return true;
}

bool CModemDatabase::GetFaxString(std::uint16_t faxId, int property, std::string* value) const
{
    // The check comes first because at() throws for an id that is not in the map, which a model's
    // reference may well be.
    if (m_contents == nullptr || !m_contents->fax.contains(faxId))
        return false;
    const Fax& fax = m_contents->fax.at(faxId);
    if (property == kFaxInit)
        *value = fax.init;
    else if (property == kFaxReset)
        *value = fax.reset;
    else
        return false;
    return true;
}

bool CModemDatabase::GetFaxByte(std::uint16_t faxId, int property, std::uint8_t* value) const
{
    if (m_contents == nullptr || !m_contents->fax.contains(faxId))
        return false;
    const Fax& fax = m_contents->fax.at(faxId);
    if (property == kFaxSpeedCount)
        *value = fax.speedCount;
    else if (property == kFaxOptions)
        *value = fax.options;
    else if (property == kFaxClass)
        *value = fax.faxClass;
    else
        return false;
    return true;
}

// The properties kDataInitFirst to kDataInitFirst + 3 select init[0] to init[3]; the range check
// keeps the index inside the array.
bool CModemDatabase::GetDataString(std::uint16_t dataId, int property, std::string* value) const
{
    if (m_contents == nullptr || !m_contents->data.contains(dataId) || property < kDataInitFirst ||
        property >= kDataInitFirst + 4)
        return false;
    *value = m_contents->data.at(dataId).init[property - kDataInitFirst];
    return true;
}

bool CModemDatabase::GetDataByte(std::uint16_t dataId, int property, std::uint8_t* value) const
{
    if (m_contents == nullptr || !m_contents->data.contains(dataId) || property != kDataOptions)
        return false;
    *value = m_contents->data.at(dataId).options;
    return true;
}

// A start past the last vendor is accepted here; the first EnumVendors call then returns false.
bool CModemDatabase::EnumVendorsInit(int start)
{
    if (m_contents == nullptr || start < 0)
        return false;
    m_vendor = static_cast<std::size_t>(start);
    return true;
}

bool CModemDatabase::EnumVendors(std::string* name, std::uint16_t* vendorId)
{
    if (m_contents == nullptr || m_vendor >= m_contents->vendors.size())
        return false;
    const Vendor& vendor = m_contents->vendors[m_vendor++];
    *name = vendor.name;
    *vendorId = vendor.id;
    return true;
}

void CModemDatabase::EnumVendorsEnd()
{
    m_vendor = 0;
}

// Sets the vendor that EnumModems filters by and rewinds, so it has to run before each listing.
bool CModemDatabase::EnumModemsInit(std::uint16_t vendorId)
{
    if (m_contents == nullptr)
        return false;
    m_listedVendor = vendorId;
    m_model = 0;
    return true;
}

// The position counts all models, not just the vendor's, and moves past a model before it is
// returned. With models of vendors 1, 2, 1 and vendor 1 listed, the calls return the first model,
// then the third, then false.
bool CModemDatabase::EnumModems(std::string* name, std::uint16_t* modelId)
{
    if (m_contents == nullptr)
        return false;
    while (m_model < m_contents->models.size()) {
        const Model& model = m_contents->models[m_model++];
        if (model.vendor == m_listedVendor) {
            *name = model.name;
            *modelId = model.id;
            return true;
        }
    }
    return false;
}

void CModemDatabase::EnumModemsEnd()
{
    m_model = 0;
}

// Compares whole ids without regard to ASCII case, and the first match in file order wins. Returns
// 0 when nothing matches or the file cannot be opened. A database opened here stays open
// afterwards.
std::uint16_t CModemDatabase::MatchHardwareID(std::string_view hardwareId)
{
    if (m_contents == nullptr && !Open())
        return 0;
    const std::string wanted = Folded(hardwareId);
    for (const Model& model : m_contents->models) {
        for (const std::string& id : model.hardwareIds) {
            if (Folded(id) == wanted)
                return model.id;
        }
    }
    return 0;
}

}  // namespace zl::dialing
