#pragma once

// The program's File Properties sheet: the General page, and the Permissions page when the
// format offers it and a selected item's listing line shows a mode. The program plugs it in
// with SetPropertiesSheet.

#include "browser/listing/properties_sheet.h"

namespace zl::browser {

class FilePropertiesSheet : public PropertiesSheet {
public:
    void Run(PropertyPages pages, const ListingParser& parser, ModeChangeQueue& changes,
             const engine::ItemList* folders, const engine::ItemList* files) override;
};

}  // namespace zl::browser
