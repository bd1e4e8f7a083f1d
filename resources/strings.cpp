/*
 * Pairs string resource ids with their texts in one constant table.
 */
#include "framework/resource/resource_ids.h"
#include "platform/module/module_table.h"

namespace {

// Switch names are stored without the leading slash, while the file endings keep their dot. A
// changed title format must keep both %1 and %2, and the '&' in the menu text marks the letter
// that picks the item.
const zl::ModuleStrings strings{
    {zl::fw::IDS_RES_COMPANY, "Quillon"},
    {zl::fw::IDS_RES_PRODUCT, "Zephline"},
    {zl::fw::IDS_RES_SWITCH_OPEN, "open"},
    {zl::fw::IDS_RES_SWITCH_IGNORED, "dde"},
    {zl::fw::IDS_RES_SWITCH_REGISTER,
     "regserver"},  // the setup starts every program with "/regserver"
    {zl::fw::IDS_RES_SWITCH_UNREGISTER, "unregserver"},
    {zl::fw::IDS_RES_NO_RECENT_MARKER, ".tmp"},  // the ending of a Wayfile copy's temporary name
    {zl::fw::IDS_RES_DESCRIPTOR_SUFFIX, ".wfd"},
    {zl::fw::IDS_RES_WAYFILE_MESSAGE, "ZephlineWayfileSiteSaved"},
    {zl::fw::IDS_RES_HOME_FOLDER, "Quillon"},
    {zl::fw::IDS_RES_SHARED_FOLDER, "Shared"},
    {zl::fw::IDS_RES_DOWNLOAD_FOLDER, "Download"},
    {zl::fw::IDS_RES_INCOMING_FOLDER, "Incoming"},
    {zl::fw::IDS_RES_WAYFILE_LABEL, "Wayfile"},
    {zl::fw::IDS_RES_TITLE_FORMAT, "%1 in %2"},
    {zl::fw::IDS_RES_UNTITLED, "Untitled"},
    {zl::fw::IDS_RES_SAVE_COPY_AS, "Save Copy &As..."},
    {zl::fw::IDS_RES_SOUND_FOLDER, "Sounds"},
};

}  // namespace
