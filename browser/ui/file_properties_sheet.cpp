/*
 * Builds the sheet and its pages on the stack, shows them modally and returns when the sheet
 * closes.
 */
#include "browser/ui/file_properties_sheet.h"

#include "browser/ui/file_general_page.h"
#include "browser/ui/file_perm_page.h"
#include "browser/ui/file_properties_ids.h"
#include "framework/propsht/prop_sheet.h"
#include "platform/module/module_table.h"

#include <optional>

namespace zl::browser {

using namespace file_properties_ids;

const zl::ModuleStrings g_filePropertiesStrings{{IDS_FILE_PROPERTIES, "File Properties"}};

void FilePropertiesSheet::Run(PropertyPages pages, const ListingParser& parser,
                              ModeChangeQueue& changes, const engine::ItemList* folders,
                              const engine::ItemList* files)
{
    // Owned by the main window; the pages live on this stack for the one showing.
    fw::CPropSheet sheet(IDS_FILE_PROPERTIES, nullptr, 0);
    FileGeneralPage general(parser, folders, files);
    // The sheet is given a pointer to the page, so the page has to live until DoModal returns.
    sheet.AddPage(&general);
    std::optional<FilePermPage> permissions;
    if (pages == PropertyPages::GeneralAndPermissions) {
        // HasModes can only be asked of a finished page, because its constructor reads the listing
        // lines. The optional therefore sits outside this block, which keeps an added page alive
        // during DoModal.
        permissions.emplace(changes, folders, files, true);
        if (permissions->HasModes())
            sheet.AddPage(&*permissions);
    }
    sheet.DoModal();
}

}  // namespace zl::browser
