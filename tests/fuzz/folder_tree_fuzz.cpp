// The folder-tree piece of a site file, as a damaged or foreign file holds it: loading either
// reads it or stops with ArchiveError, and in both cases what the tree holds then stores to a
// piece that loads again and stores to the same bytes. The first byte picks the host's
// separator.

#include "browser/tree/folder_tree.h"
#include "platform/archive/archive.h"
#include "platform/archive/archive_error.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <vector>

namespace {

using zl::browser::FolderTree;

std::vector<std::uint8_t> Stored(FolderTree& tree)
{
    zl::CArchive ar(zl::CArchive::store);
    tree.Serialize(ar);
    return ar.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const char separator = data[0] & 1 ? '\\' : '/';
    FolderTree loaded;
    loaded.SetSeparator(separator);
    try {
        zl::CArchive ar(zl::CArchive::load, std::vector<std::uint8_t>(data + 1, data + size));
        loaded.Serialize(ar);
    } catch (const zl::ArchiveError&) {
        // The tree keeps what was read so far, which must store whole.
    }
    const std::vector<std::uint8_t> once = Stored(loaded);
    FolderTree again;
    again.SetSeparator(separator);
    try {
        zl::CArchive ar(zl::CArchive::load, once);
        again.Serialize(ar);
    } catch (const zl::ArchiveError&) {
        zl::fuzz::Fail("a stored piece loads again");
    }
    zl::fuzz::Check(Stored(again) == once, "a piece stores to the same bytes each time");
    return 0;
}
