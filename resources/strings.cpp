#include "platform/module/module_table.h"

namespace {

const zl::ModuleStrings strings{
    {1, "Quillon"},          // company: one key name
    {2, "Zephline"},         // product: one key name
    {3, "open"},             // switch: open a site file
    {4, "dde"},              // switch without effect
    {5, "regserver"},        // switch: register and quit (the setup passes "/regserver")
    {6, "unregserver"},      // switch: unregister and quit
    {7, ".tmp"},             // four-character suffix of a Wayfile copy, searched lower-cased
    {8, ".wfd"},             // suffix of the Wayfile descriptor file
    {9, "ZephlineWayfileSiteSaved"},  // message broadcast after Save To Wayfile
    {20, "Quillon"},         // folder under the drive for the default home folder
    {21, "Shared"},          // holds the incoming and sound folders
    {22, "Download"},
    {23, "Incoming"},
    {24, "Wayfile"},         // folder label of a Wayfile copy
    {25, "%1 in %2"},        // document title: item name, folder
    {26, "Untitled"},
    {27, "Save Copy &As..."},
    {28, "Sounds"},
};

}  // namespace
