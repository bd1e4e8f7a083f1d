// The header that begins every site file (link flag, URL, description, name) in either of its
// forms, as a damaged or foreign file holds it: reading either ends with ArchiveError or gives
// texts that a document stores and reads back the same.

#include "framework/olebase/ole_base_doc.h"
#include "platform/archive/archive.h"
#include "platform/archive/archive_error.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <string>
#include <vector>

namespace {

// A document whose item is the header it read last.
class HeaderDoc : public zl::fw::COleBaseDoc {
public:
    void GetItemName(std::string& out) override { out = name; }
    void GetItemURL(std::string& out) override { out = url; }
    void GetItemDescription(std::string& out) override { out = description; }
    void Serialize(zl::CArchive& ar) override
    {
        COleBaseDoc::Serialize(ar);
        if (ar.IsLoading()) {
            name = m_strItemName;
            url = m_strItemURL;
            description = m_strItemDescription;
        }
    }

    std::string name, url, description;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    HeaderDoc doc;
    try {
        zl::CArchive ar(zl::CArchive::load, std::vector<std::uint8_t>(data, data + size));
        doc.Serialize(ar);
    } catch (const zl::ArchiveError&) {
        return 0;
    }
    zl::fuzz::Check(doc.url.size() + doc.description.size() + doc.name.size() <= size,
                    "the texts come from the bytes");
    zl::CArchive out(zl::CArchive::store);
    doc.Serialize(out);
    HeaderDoc again;
    try {
        zl::CArchive ar(zl::CArchive::load, out.Bytes());
        again.Serialize(ar);
    } catch (const zl::ArchiveError&) {
        zl::fuzz::Fail("a stored header reads again");
    }
    zl::fuzz::Check(again.url == doc.url && again.description == doc.description &&
                        again.name == doc.name && again.m_bLinkOnly == 0,
                    "a stored header reads back the same");
    return 0;
}
