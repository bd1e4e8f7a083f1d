#pragma once

// The folder tree's items and their cached listings, without widgets: one root item (the
// host, no node), below it the host's top folder, below that one item per folder name, each
// with its FolderNode. Remote paths are split and joined on the host's separator. The tree
// control shows this store through an observer; the listing parsers fill it as their sink.
//
// A parent finds a child by name through an index, so a folder of many subfolders lists in
// linear time. Names are kept whole: paths built and found here are never cut.

#include "browser/listing/folder_tree_sink.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zl {
class CArchive;
}

namespace zl::browser {

// Told of every change, so that a view can follow. Rows are positions among the parent's
// children; parent 0 is the top level.
class FolderTreeObserver {
public:
    virtual ~FolderTreeObserver() = default;
    virtual void BeginInsert(TreeItem parent, int row) = 0;
    virtual void EndInsert() = 0;
    virtual void BeginRemove(TreeItem parent, int row) = 0;
    virtual void EndRemove() = 0;
    virtual void BeginReorder(TreeItem parent) = 0;
    virtual void EndReorder(TreeItem parent) = 0;
    virtual void ItemChanged(TreeItem item) = 0;
};

// Tree images.
enum TreeImage : int {
    kImageListed = 0,
    kImageLink = 1,
    kImageNotListed = 2,
    kImageRestored = 3,
    kImageRefused = 4,
    kImageComputer = 6,
    kImageOpen = 7,
};

// Find flags.
inline constexpr unsigned kFindFolders = 1;
inline constexpr unsigned kFindFiles = 2;
inline constexpr unsigned kFindWholeNames = 4;

class FolderTree : public FolderTreeSink {
public:
    FolderTree();
    ~FolderTree() override;
    FolderTree(const FolderTree&) = delete;
    FolderTree& operator=(const FolderTree&) = delete;

    void SetObserver(FolderTreeObserver* observer) { m_observer = observer; }
    // The host's separator; '/' at first.
    void SetSeparator(char separator);
    [[nodiscard]] char Separator() const { return m_separator; }

    // Structure. 0 is no item; a parent of 0 is the top level.
    [[nodiscard]] TreeItem Root() const { return FirstChild(0); }
    [[nodiscard]] TreeItem Parent(TreeItem item) const;
    [[nodiscard]] TreeItem FirstChild(TreeItem parent) const;
    [[nodiscard]] TreeItem NextSibling(TreeItem item) const;
    [[nodiscard]] int ChildCount(TreeItem parent) const;
    [[nodiscard]] TreeItem ChildAt(TreeItem parent, int row) const;
    [[nodiscard]] int RowOf(TreeItem item) const;
    [[nodiscard]] std::size_t Count() const { return m_count; }
    [[nodiscard]] const std::string& Text(TreeItem item) const;
    [[nodiscard]] int Image(TreeItem item) const;
    [[nodiscard]] int SelectedImage(TreeItem item) const;
    void SetImage(TreeItem item, int image, int selectedImage);
    [[nodiscard]] bool Expanded(TreeItem item) const;
    void SetExpanded(TreeItem item, bool expanded);
    // Grows with every removal of items, so that a walk over nodes can tell when they went.
    [[nodiscard]] std::uint64_t RemovalCount() const { return m_removals; }

    // A child `name` of `parent`, with `node`; when there is one already, `node` is dropped,
    // *outNode (when given) is the existing child's node, and the existing child is returned.
    TreeItem InsertFolder(TreeItem parent, std::string_view name, std::unique_ptr<FolderNode> node,
                          FolderNode** outNode);
    // The child whose name, without one trailing separator, is `name`; case-sensitive.
    [[nodiscard]] TreeItem FindChild(TreeItem parent, std::string_view name) const;
    TreeItem InsertPath(TreeItem parent, std::string_view path);
    TreeItem FindOrInsertPath(TreeItem parent, std::string_view path);
    // The item of a full remote path, inserting the missing items; 0 when the path is not
    // below the top folder or there is no root.
    TreeItem FindPath(std::string_view path);
    // The item of a full remote path as GetPath makes it; 0 when it is not in the tree
    // (nothing is inserted).
    [[nodiscard]] TreeItem FindExistingPath(std::string_view path) const;
    // False (with the path so far) when the path would reach `size` - 1 characters.
    bool GetPath(TreeItem item, std::string& path,
                 std::size_t size = std::numeric_limits<std::size_t>::max()) const;
    // The node, or null; GetFolderNode makes one when the item has none.
    [[nodiscard]] FolderNode* NodeOf(TreeItem item) const;
    bool DeleteItemTree(TreeItem item);
    void DeleteAll();
    // Folder and file names after `start` (0: the top folder) in pre-order; the folder that
    // matched (for a file, its folder), 0 when none.
    [[nodiscard]] TreeItem Find(std::string_view text, TreeItem start, unsigned flags) const;
    // Whether `name` matches `text` as Find compares them (kFindWholeNames in `flags`).
    [[nodiscard]] static bool NameMatches(std::string_view name, std::string_view text,
                                          unsigned flags);

    // Writes `permissions` (nine characters) over the mode characters of the cached listing
    // line of the subfolder or file `name` of the folder at `folderPath`. Only a line that
    // still has the `ls -l` shape is changed; false when nothing was written (the folder or
    // the entry is gone, or its line shows no mode).
    bool ReplacePermissions(std::string_view folderPath, std::string_view name, bool isFolder,
                            std::string_view permissions);

    // The folder-tree piece of the site file. Loading throws ArchiveError for a piece that ends
    // early or nests deeper than any host's folders (the tree keeps what was read so far);
    // storing leaves out the folders below that depth.
    void Serialize(CArchive& archive);

    // The listing parsers' sink.
    FolderNode* GetFolderNode(TreeItem item) override;
    Insertion InsertFolder(TreeItem parent, std::string_view name,
                           std::unique_ptr<FolderNode> node) override;
    void SetListedImage(TreeItem item) override;
    void SortChildren(TreeItem item) override;

private:
    struct Item;

    [[nodiscard]] Item& At(TreeItem item) const;
    [[nodiscard]] Item& ParentItem(TreeItem parent) const;
    [[nodiscard]] std::string_view Key(std::string_view name) const;
    [[nodiscard]] Item* FindIn(const Item& parent, std::string_view name) const;
    // The part of a full remote path below the top folder `top` (empty for the top itself);
    // none when the path is not below it.
    [[nodiscard]] std::optional<std::string_view> BelowTop(TreeItem top,
                                                           std::string_view path) const;
    Item& Add(Item& parent, std::string_view name, std::unique_ptr<FolderNode> node);
    [[nodiscard]] bool MatchItem(const Item& item, std::string_view text, unsigned flags,
                                 const Item*& hit) const;
    void StoreLevel(CArchive& archive, const Item& item, int depth) const;
    void LoadLevel(CArchive& archive, Item& item, int depth);

    std::unique_ptr<Item> m_top;  // the invisible parent of the root
    FolderTreeObserver* m_observer = nullptr;
    char m_separator = '/';
    std::size_t m_count = 0;
    std::uint64_t m_removals = 0;
};

}  // namespace zl::browser
