#include "browser/listing/listing_parser.h"

#include "browser/listing/byte_mask.h"
#include "browser/listing/listing_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstring>

namespace zl::browser {

void ListingParser::Begin(FolderTreeSink& tree, FileListSink& list, TreeItem item)
{
    m_tree = &tree;
    m_list = &list;
    m_item = item;
    m_finished = false;
    m_entries.clear();
    m_carry.clear();
    ForgetMet();
    if (FolderNode* node = tree.GetFolderNode(item)) {
        node->fileEntries.clear();
        ++node->generation;
    }
}

bool ListingParser::ProcessData(std::string_view chunk, bool last)
{
    assert(m_tree && m_list && m_item);
    if (m_finished)
        return true;
    bool result = SplitLines(chunk);
    if (last)
        result = Finish() && result;
    return result;
}

void ListingParser::End()
{
    if (m_tree && !m_finished)
        (void)Finish();
    m_tree = nullptr;
    m_list = nullptr;
    m_item = 0;
    ForgetMet();
}

bool ListingParser::Finish()
{
    // A server may end the listing without a line end after the last line.
    bool result = true;
    if (!m_carry.empty()) {
        result = ParseLine(m_carry);
        m_carry.clear();
    }
    if (FolderNode* node = m_tree->GetFolderNode(m_item)) {
        node->fileEntries = std::move(m_entries);
        ++node->generation;
        node->kind = FolderNodeKind::Listed;
        m_tree->SetListedImage(m_item);
    }
    m_entries.clear();
    // Once per listing: sorting per chunk makes a large folder quadratic.
    m_tree->SortChildren(m_item);
    m_finished = true;
    return result;
}

bool ListingParser::SplitLines(std::string_view chunk)
{
    bool result = true;
    std::size_t pos = 0;  // where the next line begins
    // Line ends are read off masks of 64 bytes: one look per 64 bytes, not a search per line.
    for (std::size_t base = 0; base < chunk.size(); base += kMaskBytes) {
        for (std::uint64_t ends = LineEndMask(chunk, base); ends != 0; ends &= ends - 1) {
            const std::size_t end = base + std::size_t(std::countr_zero(ends));
            assert(pos <= end && end < chunk.size());
            const std::string_view part(chunk.data() + pos, end - pos);
            pos = end + 1;
            // A line that does not fit the format adds nothing; the lines after it are parsed
            // all the same, so that what a listing gives never depends on where its chunks end.
            if (m_carry.empty()) {
                result = ParseLine(part.size() > kLineLimit ? part.substr(0, kLineLimit) : part) &&
                         result;
            } else {
                CarryPart(part);
                result = ParseLine(m_carry) && result;
                m_carry.clear();
            }
        }
    }
    if (pos < chunk.size())
        CarryPart(chunk.substr(pos));
    return result;
}

void ListingParser::CarryPart(std::string_view part)
{
    // An overlong line keeps its first kLineLimit characters; the rest is dropped.
    const std::size_t room = kLineLimit - m_carry.size();
    m_carry.append(part.substr(0, room));
}

void ListingParser::AddFolder(std::string_view name, std::int64_t size,
                              const std::optional<std::string_view>& dateText,
                              const std::optional<std::string_view>& linkTarget,
                              std::string_view rawLine)
{
    char room[fw::CLocaleInfo::kNumberBufferSize];
    const std::string_view sizeShown = ShownSize(size, room);
    auto node = std::make_unique<FolderNode>();
    node->size = size;
    node->sizeText = sizeShown;
    if (dateText)
        node->dateText.emplace(*dateText);
    if (linkTarget)
        node->linkTarget.emplace(*linkTarget);
    node->rawLine = rawLine;
    const bool hasLink = linkTarget.has_value();

    const FolderTreeSink::Insertion inserted = m_tree->InsertFolder(m_item, name, std::move(node));
    if (!inserted.node)
        return;  // a tree that keeps no node for the folder shows nothing of it
    FolderNode& kept = *inserted.node;
    ListItemKind kind = hasLink ? ListItemKind::LinkFolder : ListItemKind::UnlistedFolder;
    if (inserted.existed) {
        if (kept.linkTarget)
            kind = ListItemKind::LinkFolder;
        else if (kept.kind == FolderNodeKind::Listed)
            kind = ListItemKind::ListedFolder;
        else if (kept.kind == FolderNodeKind::Restored)
            kind = ListItemKind::RestoredFolder;
        else
            kind = ListItemKind::UnlistedFolder;
        // The folder keeps what the server says now, its listing line with it; but a folder
        // named twice in one listing keeps the texts of its first line, which the list item of
        // that line shows.
        if (!MetInThisListing(kept)) {
            kept.sizeText = sizeShown;
            kept.size = size;
            kept.dateText = dateText ? std::optional<std::string>(*dateText) : std::nullopt;
            kept.rawLine = rawLine;
            RememberMet(kept);
        }
    } else {
        RememberMet(kept);
    }
    // The list is given the texts the tree keeps, which outlive this listing's chunks.
    const std::optional<std::string_view> keptDate =
        kept.dateText ? std::optional<std::string_view>(*kept.dateText) : std::nullopt;
    m_list->AddItem(kind, inserted.name, std::optional<std::string_view>(kept.sizeText), kept.size,
                    keptDate, std::optional<std::string_view>(kept.rawLine));
}

void ListingParser::RememberMet(const FolderNode& node)
{
    if (m_metIndexed)
        m_metIndex.insert(&node);
    else
        m_met.push_back(&node);
}

bool ListingParser::MetInThisListing(const FolderNode& node)
{
    // Most listings name no folder that has a node already: the index is made only when one
    // does.
    if (!m_metIndexed) {
        m_metIndex.insert(m_met.begin(), m_met.end());
        m_met.clear();
        m_metIndexed = true;
    }
    return m_metIndex.contains(&node);
}

void ListingParser::ForgetMet()
{
    m_met.clear();
    m_metIndex.clear();
    m_metIndexed = false;
}

void ListingParser::RevertFolderName(std::string&) const
{
}

void ListingParser::ToHostFolderName(std::string&) const
{
}

void ListingParser::FromHostPath(std::string&) const
{
}

void ListingParser::ShowProperties(ModeChangeQueue&, const engine::ItemList*,
                                   const engine::ItemList*) const
{
}

void ListingParser::RunPropertiesSheet(PropertyPages pages, ModeChangeQueue& changes,
                                       const engine::ItemList* folders,
                                       const engine::ItemList* files) const
{
    if (PropertiesSheet* sheet = GetPropertiesSheet())
        sheet->Run(pages, *this, changes, folders, files);
}

std::string ListingParser::SizeText(std::int64_t size) const
{
    std::array<char, fw::CLocaleInfo::kNumberBufferSize> room{};
    return std::string(ShownSize(size, SizeRoom(room)));
}

}  // namespace zl::browser
