#pragma once

// The General page of the File Properties sheet: name, type, size and date of one selected
// item, or the counts of the selected folders and files with the total of their sizes.

#include "framework/propsht/prop_sheet_page_lite.h"

#include <string>

namespace zl::engine {
class ItemList;
}

namespace zl::browser {

class ListingParser;

class FileGeneralPage : public fw::CPropSheetPageLite {
public:
    // The lists are the selection (either may be null); each entry's value is its
    // ItemDetails. All three must outlive the page.
    FileGeneralPage(const ListingParser& parser, const engine::ItemList* folders,
                    const engine::ItemList* files);

    // What the page shows beside the name, type, size and modification labels.
    struct Texts {
        std::string name;
        std::string type;
        std::string size;
        std::string modified;
    };
    [[nodiscard]] Texts MakeTexts() const;

    // Loads the controls; the page changes nothing.
    void DoDataExchange(zl::ui::DataExchange* dx) override;

private:
    const ListingParser& m_parser;  // for the sizes in the file list's form
    const engine::ItemList* m_folders;
    const engine::ItemList* m_files;
};

}  // namespace zl::browser
