#pragma once

// The base of the listing parsers: turns the chunks of a directory listing into lines, each
// line into a folder or a file of the folder being listed, and records them in the folder tree
// and the file list. The derived classes know one listing format and the host's path forms,
// which the session's folder commands convert through.

#include "browser/listing/file_entry_list.h"
#include "browser/listing/file_list_sink.h"
#include "browser/listing/folder_tree_sink.h"
#include "browser/listing/properties_sheet.h"
#include "engine/remote_path_conversion.h"
#include "framework/locale/locale_info.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace zl::engine {
class ItemList;
}

namespace zl::browser {

class ModeChangeQueue;

class ListingParser : public engine::RemotePathConversion {
public:
    // Longer lines are cut to this many characters.
    static constexpr std::size_t kLineLimit = 511;

    ListingParser() = default;
    ListingParser(const ListingParser&) = delete;
    ListingParser& operator=(const ListingParser&) = delete;
    ~ListingParser() override = default;

    // Starts the listing of `item`: its earlier file entries are dropped.
    virtual void Begin(FolderTreeSink& tree, FileListSink& list, TreeItem item);
    // For a list that uses each item at once and keeps none (a listing printed as it comes):
    // files go to the list only, not into the folder's node, and their texts last for the
    // AddItem call only. Folders still go into the tree.
    void PassFilesThrough(bool through) { m_passFilesThrough = through; }
    // One chunk of the listing; `last` marks the final one, after which the folder's entries
    // are in its node and its subfolders are sorted. False when a line of the chunk did not
    // fit the format (it adds nothing; the other lines are parsed all the same).
    bool ProcessData(std::string_view chunk, bool last);
    // Ends the listing (finishing it when no last chunk came) and forgets tree, list and item.
    void End();

    // The character that joins folder names of a remote path.
    [[nodiscard]] virtual char GetSeparator() const = 0;
    // The path forms; the base leaves every path as it is.
    void RevertFolderName(std::string& path) const override;
    void ToHostFolderName(std::string& path) const override;
    void FromHostPath(std::string& path) const override;
    // A parser of the same kind in its initial state.
    [[nodiscard]] virtual std::unique_ptr<ListingParser> Clone() const = 0;

    // Shows the File Properties sheet for the selected folders and files (either may be null;
    // each entry's value is its ItemDetails), with the pages this format can fill; permission
    // changes go to `changes`. The base shows nothing.
    virtual void ShowProperties(ModeChangeQueue& changes, const engine::ItemList* folders,
                                const engine::ItemList* files) const;

    // A size in bytes as the file list shows it: whole kilobytes in the user's number format
    // ("1,024KB"); empty for -1.
    [[nodiscard]] std::string SizeText(std::int64_t size) const;

    // The line without its run of CR, LF, blank and tab characters at the end.
    [[nodiscard]] static std::string_view TrimLine(std::string_view line)
    {
        // The four characters as bits of one number: one test per character.
        constexpr std::uint64_t kTrimmed = std::uint64_t(1) << '\r' | std::uint64_t(1) << '\n' |
                                           std::uint64_t(1) << ' ' | std::uint64_t(1) << '\t';
        std::size_t length = line.size();
        while (length > 0) {
            const auto c = static_cast<unsigned char>(line[length - 1]);
            if (c > ' ' || (kTrimmed >> c & 1) == 0)
                break;
            --length;
        }
        return std::string_view(line.data(), length);
    }

protected:
    // The program's sheet with `pages`, when one is plugged in.
    void RunPropertiesSheet(PropertyPages pages, ModeChangeQueue& changes,
                            const engine::ItemList* folders, const engine::ItemList* files) const;

    // One line, without its '\n' and at most kLineLimit characters; false when it does not
    // fit the format.
    [[nodiscard]] virtual bool ParseLine(std::string_view line) = 0;

    // `size` is the size in bytes as the listing gives it (DecimalValue of its text; 0 when
    // none).
    void AddFolder(std::string_view name, std::int64_t size,
                   const std::optional<std::string_view>& dateText,
                   const std::optional<std::string_view>& linkTarget, std::string_view rawLine);
    // `name` and `dateText` lie inside `rawLine`. Inline: it runs once on nearly every line.
    void AddFile(std::string_view name, std::int64_t size,
                 const std::optional<std::string_view>& dateText, std::string_view rawLine);

private:
    [[nodiscard]] bool SplitLines(std::string_view chunk);
    void CarryPart(std::string_view part);
    // Parses the carried last line and hands the entries to the folder's node; the carried
    // line's result.
    bool Finish();
    void RememberMet(const FolderNode& node);
    [[nodiscard]] bool MetInThisListing(const FolderNode& node);
    void ForgetMet();
    using SizeRoom = std::span<char, fw::CLocaleInfo::kNumberBufferSize>;
    static_assert(FileEntryList::kSizeTextRoom == fw::CLocaleInfo::kNumberBufferSize);
    // The size as shown, in whole kilobytes ("2KB"), built in `room`; empty for -1.
    [[nodiscard]] std::string_view ShownSize(std::int64_t size, SizeRoom room) const;

    fw::CLocaleInfo m_locale;
    FolderTreeSink* m_tree = nullptr;
    FileListSink* m_list = nullptr;
    TreeItem m_item = 0;
    bool m_finished = true;
    bool m_passFilesThrough = false;
    FileEntryList m_entries;  // handed to the folder's node when the listing ends
    std::string m_carry;      // the unfinished line at the end of the last chunk, cut
    // The folders this listing has named: their nodes' texts are in the list and stay as
    // they are until the listing ends. Kept in a vector until a name comes that has a node.
    std::vector<const FolderNode*> m_met;
    std::unordered_set<const FolderNode*> m_metIndex;
    bool m_metIndexed = false;
};

// Inline, for the parsers call them on nearly every line.

inline std::string_view ListingParser::ShownSize(std::int64_t size, SizeRoom room) const
{
    if (size == -1)
        return {};
    // Whole kilobytes, rounded up; in unsigned arithmetic the largest sizes do not overflow.
    const std::int64_t kilobytes = size >= 0 ? std::int64_t((std::uint64_t(size) + 1023) / 1024)
                                             : (size + 1023) / 1024;
    std::size_t length = m_locale.FormatNumber(kilobytes, room);
    // The number never fills the room: at most 20 digits and 19 separators of 4 bytes.
    length = std::min(length, room.size() - 2);
    room[length] = 'K';
    room[length + 1] = 'B';
    return std::string_view(room.data(), length + 2);
}

inline void ListingParser::AddFile(std::string_view name, std::int64_t size,
                                   const std::optional<std::string_view>& dateText,
                                   std::string_view rawLine)
{
    if (m_passFilesThrough) {
        char room[fw::CLocaleInfo::kNumberBufferSize];
        m_list->AddItem(ListItemKind::File, name, std::optional(ShownSize(size, room)), size,
                        dateText, rawLine);
        return;
    }
    // The shown size is written straight into the entry.
    const FileEntry& entry = m_entries.Append(
        rawLine, name, dateText, size, [&](SizeRoom room) { return ShownSize(size, room).size(); });
    m_list->AddItem(ListItemKind::File, entry.Name(), std::optional(entry.SizeText()), size,
                    entry.DateText(), entry.RawLine());
}

}  // namespace zl::browser
