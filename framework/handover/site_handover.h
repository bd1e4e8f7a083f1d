#pragma once

// The files by which a site is handed to another program: the descriptor that the suite's
// Wayfile book reads beside a copy of the site file, and the link-only site file that travels
// as a mail attachment. Both carry the site's URL, description and name, never its settings or
// password.

#include "platform/storage/clsid.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zl::fw {

struct SiteLink {
    std::string url;
    std::string description;
    std::string name;
};

// The folder the Wayfile picks copies up from: the General value "IncomingPath", with a
// trailing '/'.
[[nodiscard]] std::string WayfileIncomingFolder();

// The descriptor beside the copy `copyPath`: that path followed by the resource library's
// descriptor suffix.
[[nodiscard]] std::string WayfileDescriptorPath(std::string_view copyPath);
// One archive of four strings: the class id as registry text, the URL, the description and
// the name.
[[nodiscard]] std::vector<std::uint8_t> WayfileDescriptorBytes(const CLSID& classId,
                                                               const SiteLink& site);
// Writes the descriptor of `copyPath` whole or not at all; false with the reason in *error.
[[nodiscard]] bool WriteWayfileDescriptor(std::string_view copyPath, const CLSID& classId,
                                          const SiteLink& site, std::string* error = nullptr);

// The stream "Contents" of a link-only site file: the document header with the link flag 1.
[[nodiscard]] std::vector<std::uint8_t> LinkOnlyContents(const SiteLink& site);
// Writes the link-only site file at `path`, its root stamped with `classId`; owner-only.
[[nodiscard]] bool WriteLinkOnlySiteFile(const std::string& path, const CLSID& classId,
                                         const SiteLink& site, std::string* error = nullptr);
// The name the attachment is shown under: the template's new-file name and its filter
// extension, without blanks ("FTP Site" and ".ftp" give "FTPSite.ftp").
[[nodiscard]] std::string AttachmentDisplayName(std::string_view fileNewName,
                                                std::string_view filterExtension);

}  // namespace zl::fw
