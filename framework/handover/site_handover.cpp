/*
 * Builds the two forms in which a site is passed on: an archive placed beside a copy, and a
 * compound file holding just a link. For both, one function makes the bytes and another writes
 * them, so the contents can be had without touching the disk. Nothing is cached: the folder
 * setting and the suffix are looked up at each call.
 */
#include "framework/handover/site_handover.h"

#include "framework/registry/registry_key.h"
#include "framework/resource/res_string.h"
#include "framework/resource/resource_ids.h"
#include "framework/resource/resource_library.h"
#include "platform/archive/archive.h"
#include "platform/archive/archive_file.h"
#include "platform/storage/compound_file.h"

#include <algorithm>

namespace zl::fw {

namespace {

// The header's link flag: the file opens the URL and carries nothing else.
constexpr std::int32_t kLinkOnly = 1;

}  // namespace

std::string WayfileIncomingFolder()
{
    std::string folder =
        CRegistryKey(reg::HKEY_CURRENT_USER, CRegistryKey::General).GetString("IncomingPath");
    // The empty test has to come first, since back() on an empty string is undefined.
    if (folder.empty() || folder.back() != '/')
        folder.push_back('/');
    return folder;
}

std::string WayfileDescriptorPath(std::string_view copyPath)
{
    return std::string(copyPath).append(LoadResString(g_hResources, IDS_RES_DESCRIPTOR_SUFFIX));
}

std::vector<std::uint8_t> WayfileDescriptorBytes(const CLSID& classId, const SiteLink& site)
{
    CArchive ar(CArchive::store);
    // The strings go in without labels, so their order is the format and a reader must take them
    // back in the same sequence.
    ar << StringFromCLSID(classId) << site.url << site.description << site.name;
    return ar.Bytes();
}

bool WriteWayfileDescriptor(std::string_view copyPath, const CLSID& classId, const SiteLink& site,
                            std::string* error)
{
    return WriteArchiveFile(WayfileDescriptorPath(copyPath), WayfileDescriptorBytes(classId, site),
                            error);
}

std::vector<std::uint8_t> LinkOnlyContents(const SiteLink& site)
{
    CArchive ar(CArchive::store);
    // The flag goes first, and its type std::int32_t selects the archive operator, so changing
    // that type can change the bytes written.
    ar << kLinkOnly << site.url << site.description << site.name;
    return ar.Bytes();
}

bool WriteLinkOnlySiteFile(const std::string& path, const CLSID& classId, const SiteLink& site,
                           std::string* error)
{
    return WriteCompoundFile(path, CompoundFile{classId, LinkOnlyContents(site)},
                             FilePermissions::ownerOnly, error);
}

std::string AttachmentDisplayName(std::string_view fileNewName, std::string_view filterExtension)
{
    std::string name(fileNewName);
    name.append(filterExtension);
    name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
    return name;
}

}  // namespace zl::fw
