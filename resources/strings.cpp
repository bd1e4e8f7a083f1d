#include "framework/resource/resource_ids.h"
#include "platform/module/module_table.h"

namespace {

const zl::ModuleStrings strings{
    {IDS_RES_COMPANY, "Quillon"},
    {IDS_RES_PRODUCT, "Zephline"},
    {IDS_RES_SWITCH_OPEN, "open"},
    {IDS_RES_SWITCH_IGNORED, "dde"},
    {IDS_RES_SWITCH_REGISTER, "regserver"},  // the setup starts every program with "/regserver"
    {IDS_RES_SWITCH_UNREGISTER, "unregserver"},
    {IDS_RES_NO_RECENT_MARKER, ".tmp"},  // the ending of a Wayfile copy's temporary name
    {IDS_RES_DESCRIPTOR_SUFFIX, ".wfd"},
    {IDS_RES_WAYFILE_MESSAGE, "ZephlineWayfileSiteSaved"},
    {IDS_RES_HOME_FOLDER, "Quillon"},
    {IDS_RES_SHARED_FOLDER, "Shared"},
    {IDS_RES_DOWNLOAD_FOLDER, "Download"},
    {IDS_RES_INCOMING_FOLDER, "Incoming"},
    {IDS_RES_WAYFILE_LABEL, "Wayfile"},
    {IDS_RES_TITLE_FORMAT, "%1 in %2"},
    {IDS_RES_UNTITLED, "Untitled"},
    {IDS_RES_SAVE_COPY_AS, "Save Copy &As..."},
    {IDS_RES_SOUND_FOLDER, "Sounds"},
};

}  // namespace
