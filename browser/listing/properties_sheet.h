#pragma once

// The File Properties sheet as the listing parsers open it. A parser knows which pages its
// listing format can fill; the sheet itself has widgets and is the program's, plugged in with
// SetPropertiesSheet (tests plug in their own). Without one, nothing is shown.

namespace zl::engine {
class ItemList;
}

namespace zl::browser {

class ListingParser;
class ModeChangeQueue;

enum class PropertyPages {
    General,                // name, type, size and date
    GeneralAndPermissions,  // and the UNIX permission bits of `ls -l` lines
};

class PropertiesSheet {
public:
    virtual ~PropertiesSheet() = default;
    // Runs the sheet modally on the selection; either list may be null. Each entry's value is
    // the item's ItemDetails.
    virtual void Run(PropertyPages pages, const ListingParser& parser, ModeChangeQueue& changes,
                     const engine::ItemList* folders, const engine::ItemList* files) = 0;
};

// The sheet the parsers open (not owned); null for none.
void SetPropertiesSheet(PropertiesSheet* sheet);
[[nodiscard]] PropertiesSheet* GetPropertiesSheet();

}  // namespace zl::browser
