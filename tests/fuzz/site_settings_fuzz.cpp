// A site's archive (ZEPHLINE_FUZZ_OPTIONS 0: the site part of site files and recent sites) or
// the options' archive (1: the profile value "Settings"/"Options"), as a damaged or foreign
// file holds it: loading either fails cleanly or gives a record that stores and loads again
// to the same bytes.

#include "engine/site_settings.h"
#include "platform/archive/archive.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/support/fake_password_store.h"

#include <cstdint>
#include <vector>

#ifndef ZEPHLINE_FUZZ_OPTIONS
#error "ZEPHLINE_FUZZ_OPTIONS chooses the part"
#endif

namespace zl::engine {
}  // namespace zl::engine
using namespace zl::engine;

namespace {

void Part(SiteSettings& settings, zl::CArchive& ar)
{
    if (ZEPHLINE_FUZZ_OPTIONS)
        settings.SerializeOptions(ar);
    else
        settings.Serialize(ar);
}

std::vector<std::uint8_t> Stored(SiteSettings& settings)
{
    zl::CArchive ar(zl::CArchive::store);
    Part(settings, ar);
    return ar.Bytes();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // No secret store answers: passwords stay in the archive, and nothing leaves the process.
    zl::test::FakePasswordStore::Install(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    SiteSettings loaded(false);
    try {
        zl::CArchive ar(zl::CArchive::load, std::vector<std::uint8_t>(data, data + size));
        Part(loaded, ar);
    } catch (const zl::ArchiveError&) {
        return 0;
    }
    const std::vector<std::uint8_t> once = Stored(loaded);
    SiteSettings again(false);
    try {
        zl::CArchive ar(zl::CArchive::load, once);
        Part(again, ar);
    } catch (const zl::ArchiveError&) {
        zl::fuzz::Fail("a stored record loads again");
    }
    zl::fuzz::Check(Stored(again) == once, "a record stores to the same bytes each time");
    return 0;
}
