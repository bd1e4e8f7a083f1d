#pragma once

// VMS MultiNet listings: "NAME.TYPE;VERSION  size  date  [owner]  (protection)", a long name
// alone on its line with the fields on the next, and folders of the type ".DIR". Paths are
// of the form DISK:[A.B], folder names are sent as [NAME].

#include "browser/listing/listing_parser.h"

#include <string>

namespace zl::browser {

class VmsListingParser : public ListingParser {
public:
    void Begin(FolderTreeSink& tree, FileListSink& list, TreeItem item) override;

    [[nodiscard]] char GetSeparator() const override { return '.'; }
    // [NAME] back to NAME; shorter text stays as it is.
    void RevertFolderName(std::string& path) const override;
    // NAME to [NAME].
    void ToHostFolderName(std::string& path) const override;
    // USER1:[PUB.FILES] to PUB.FILES; unchanged without both brackets.
    void FromHostPath(std::string& path) const override;
    [[nodiscard]] std::unique_ptr<ListingParser> Clone() const override;

protected:
    [[nodiscard]] bool ParseLine(std::string_view line) override;

private:
    bool m_namePending = false;
    std::string m_pendingName;
    std::string m_rawLine;  // built for each entry: the name, then the fields
};

}  // namespace zl::browser
