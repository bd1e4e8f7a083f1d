/*
 * Turns the selected folders and files into four texts and puts them in the page's controls.
 * MakeTexts counts the named entries of both lists and picks one of three forms: a single item's
 * own details, a mixed selection with counts only, or one kind with its sizes added up.
 * DoDataExchange uses the result on loading and does nothing on saving.
 */
#include "browser/ui/file_general_page.h"

#include "browser/listing/listing_parser.h"
#include "browser/ui/file_properties_ids.h"
#include "engine/item_list.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/dialogs/data_exchange.h"

#include <cstdint>
#include <memory>

namespace zl::browser {

using namespace file_properties_ids;

const zl::ModuleDialog g_fileGeneralTemplate{kGeneralPage, &BuildGeneralPage};

namespace {

// Counts the entries that have a name, so a list with empty places can give less than GetCount().
// A null list counts as 0.
int CountOf(const engine::ItemList* list)
{
    int count = 0;
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i)
        count += list->GetAt(i) != nullptr;
    return count;
}

// Null when the entry has no name, has no value, or holds something other than ItemDetails. The
// pointer is borrowed from the list's shared_ptr, so it is good only while the list keeps that
// entry.
const engine::ItemDetails* DetailsAt(const engine::ItemList& list, int index)
{
    const engine::ItemData* data = nullptr;
    if (list.GetAt(index, &data) == nullptr || data == nullptr)
        return nullptr;
    const auto* details = std::get_if<std::shared_ptr<engine::ItemDetails>>(data);
    return details != nullptr ? details->get() : nullptr;
}

std::int64_t SizeOf(const engine::ItemList* list)
{
    std::int64_t total = 0;
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
        const engine::ItemDetails* details = DetailsAt(*list, i);
        // Entries without details, or with a zero or negative size, add nothing to the total.
        if (details == nullptr || details->size <= 0)
            continue;
        // Comparing with the room left avoids a signed overflow in the sum. With 10 bytes left
        // below INT64_MAX, a size of 20 is larger than 10 and the total stops at INT64_MAX.
        total = details->size > INT64_MAX - total ? INT64_MAX : total + details->size;
    }
    return total;
}

}  // namespace

FileGeneralPage::FileGeneralPage(const ListingParser& parser, const engine::ItemList* folders,
                                 const engine::ItemList* files)
    : CPropSheetPageLite(kGeneralPage), m_parser(parser), m_folders(folders), m_files(files)
{
}

FileGeneralPage::Texts FileGeneralPage::MakeTexts() const
{
    const int folders = CountOf(m_folders);
    const int files = CountOf(m_files);
    Texts texts;
    if (folders + files == 1) {
        // The count of 1 came from the list picked here, so its pointer is not null.
        const engine::ItemList& list = folders == 1 ? *m_folders : *m_files;
        // The one named entry need not be at index 0, as places without a name are skipped in the
        // count too.
        for (int i = 0; i < list.GetCount(); ++i) {
            if (const std::string* name = list.GetAt(i)) {
                texts.name = *name;
                if (const engine::ItemDetails* details = DetailsAt(list, i)) {
                    texts.type = details->typeText;
                    texts.size = details->sizeText;
                    texts.modified = details->informationText;
                }
            }
        }
        return texts;
    }
    if (folders > 0 && files > 0) {
        texts.name = std::to_string(files) + " Files, " + std::to_string(folders) + " Folders";
        texts.type = "Multiple File Types";
        return texts;
    }
    // An empty selection also ends up here and reads "0 Files".
    texts.name = folders > 0 ? std::to_string(folders) + " Folders"
                             : std::to_string(files) + " Files";
    // At least one list has no named entries at this point and adds 0, so the sum of the two
    // SizeOf results below cannot overflow.
    texts.type = folders > 0 ? "All Folders" : "Multiple File Types";
    // The bytes added up, shown as the list shows a size: a text with thousands separators
    // cannot be added up from its leading digits.
    texts.size = "Total :" + m_parser.SizeText(SizeOf(m_folders) + SizeOf(m_files));
    return texts;
}

void FileGeneralPage::DoDataExchange(zl::ui::DataExchange* dx)
{
    if (dx->Saving())
        return;
    const Texts texts = MakeTexts();
    zl::ui::SetWindowText(GetDlgItem(kName), texts.name);
    zl::ui::SetWindowText(GetDlgItem(kType), texts.type);
    zl::ui::SetWindowText(GetDlgItem(kSize), texts.size);
    zl::ui::SetWindowText(GetDlgItem(kModified), texts.modified);
}

}  // namespace zl::browser
