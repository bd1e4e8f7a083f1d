#pragma once

// Templates, control ids and strings of the File Properties sheet.

class QWidget;

namespace zl::browser::file_properties_ids {

// Templates.
inline constexpr unsigned kGeneralPage = 144;
inline constexpr unsigned kPermissionsPage = 145;

// General page: the icon place, the name beside it, the values beside their labels (Type,
// Location, Size, Created, Modified, Accessed) and the text below them.
inline constexpr int kIcon = 1050;
inline constexpr int kName = 1030;
inline constexpr int kType = 1031;
inline constexpr int kLocation = 1032;
inline constexpr int kSize = 1033;
inline constexpr int kCreated = 1034;
inline constexpr int kModified = 1035;
inline constexpr int kAccessed = 1036;
inline constexpr int kBelow = 1037;

// Permissions page: read, write and execute of user, group and others, in that order, and
// the note on what the page leaves alone.
inline constexpr int kFirstPermission = 1009;
inline constexpr int kLastPermission = 1017;
inline constexpr int kPermissionNote = 1018;

// Strings.
inline constexpr unsigned IDS_FILE_PROPERTIES = 1034;

void BuildGeneralPage(QWidget* page);
void BuildPermissionsPage(QWidget* page);

}  // namespace zl::browser::file_properties_ids
