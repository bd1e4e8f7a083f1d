#include "browser/tree/folder_tree.h"

#include "browser/listing/listing_text.h"
#include "platform/archive/archive.h"
#include "platform/archive/archive_error.h"

#include <algorithm>
#include <cassert>
#include <optional>

namespace zl::browser {

namespace {

// Below this many children a scan is as quick as an index.
constexpr std::size_t kIndexedChildren = 8;
constexpr std::uint32_t kExpandedState = 0x20;
// Deeper than any remote path; a file that nests further is damaged, and reading it on would
// only exhaust the stack.
constexpr int kMaxLoadDepth = 512;
// The site file counts children and files in 16 bits.
constexpr std::size_t kMaxStoredCount = 0xFFFF;

std::string Lower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        c = LowerAscii(c);
    return lower;
}

// Byte order after lower-casing ASCII letters, as the tree control sorts its items.
bool LessIgnoringCase(std::string_view a, std::string_view b)
{
    const std::size_t common = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < common; ++i) {
        // Taken as unsigned, so that bytes above 127 sort after the ASCII letters.
        const auto c = static_cast<unsigned char>(LowerAscii(a[i]));
        const auto d = static_cast<unsigned char>(LowerAscii(b[i]));
        if (c != d)
            return c < d;
    }
    return a.size() < b.size();
}

// `text` must be lower-cased already, as Find does once for the whole search; only the name is
// folded here.
bool Matches(std::string_view name, std::string_view text, bool whole)
{
    const std::string lower = Lower(name);
    return whole ? lower == text : lower.find(text) != std::string::npos;
}

// A link target outranks the node's kind, so a listed link still shows the link image. A missing
// node counts as not listed.
int ImageOfNode(const FolderNode* node)
{
    if (node && node->linkTarget)
        return kImageLink;
    if (node && node->kind == FolderNodeKind::Listed)
        return kImageListed;
    if (node && node->kind == FolderNodeKind::Restored)
        return kImageRestored;
    return kImageNotListed;
}

}  // namespace

// One folder. Its parent owns it through a unique_ptr, so its address, which is its handle, stays
// the same when siblings are sorted or the child vector grows.
struct FolderTree::Item {
    std::string name;
    std::unique_ptr<FolderNode> node;
    Item* parent = nullptr;
    int row = 0;
    int image = kImageNotListed;
    int selectedImage = kImageOpen;
    bool expanded = false;
    std::vector<std::unique_ptr<Item>> children;
    // Children by name without a trailing separator; built once there are many.
    std::unordered_map<std::string_view, Item*> byName;

    [[nodiscard]] TreeItem Handle() const { return reinterpret_cast<TreeItem>(this); }
    void Renumber(std::size_t from)
    {
        for (std::size_t i = from; i < children.size(); ++i)
            children[i]->row = int(i);
    }
};

FolderTree::FolderTree() : m_top(std::make_unique<Item>())
{
}

FolderTree::~FolderTree() = default;

// The handle is a plain address, so `item` must be nonzero and belong to an item still in the
// tree.
FolderTree::Item& FolderTree::At(TreeItem item) const
{
    return *reinterpret_cast<Item*>(item);
}

FolderTree::Item& FolderTree::ParentItem(TreeItem parent) const
{
    return parent == 0 ? *m_top : At(parent);
}

void FolderTree::SetSeparator(char separator)
{
    if (separator == m_separator)
        return;
    m_separator = separator;
    // The index keys leave out the separator, so they are made again when next needed.
    std::vector<Item*> pending{m_top.get()};
    while (!pending.empty()) {
        Item* item = pending.back();
        pending.pop_back();
        item->byName.clear();
        for (const auto& child : item->children)
            pending.push_back(child.get());
    }
}

TreeItem FolderTree::Parent(TreeItem item) const
{
    const Item* parent = item ? At(item).parent : nullptr;
    return parent == m_top.get() || parent == nullptr ? 0 : parent->Handle();
}

TreeItem FolderTree::FirstChild(TreeItem parent) const
{
    const Item& item = ParentItem(parent);
    return item.children.empty() ? 0 : item.children.front()->Handle();
}

TreeItem FolderTree::NextSibling(TreeItem item) const
{
    if (item == 0)
        return 0;
    const Item& it = At(item);
    const std::size_t next = std::size_t(it.row) + 1;
    return next < it.parent->children.size() ? it.parent->children[next]->Handle() : 0;
}

int FolderTree::ChildCount(TreeItem parent) const
{
    return static_cast<int>(ParentItem(parent).children.size());
}

TreeItem FolderTree::ChildAt(TreeItem parent, int row) const
{
    const Item& item = ParentItem(parent);
    return row >= 0 && std::size_t(row) < item.children.size()
               ? item.children[std::size_t(row)]->Handle()
               : 0;
}

int FolderTree::RowOf(TreeItem item) const
{
    return item ? At(item).row : -1;
}

const std::string& FolderTree::Text(TreeItem item) const
{
    return At(item).name;
}

int FolderTree::Image(TreeItem item) const
{
    return At(item).image;
}

int FolderTree::SelectedImage(TreeItem item) const
{
    return At(item).selectedImage;
}

void FolderTree::SetImage(TreeItem item, int image, int selectedImage)
{
    Item& it = At(item);
    it.image = image;
    it.selectedImage = selectedImage;
    if (m_observer)
        m_observer->ItemChanged(item);
}

bool FolderTree::Expanded(TreeItem item) const
{
    return At(item).expanded;
}

void FolderTree::SetExpanded(TreeItem item, bool expanded)
{
    At(item).expanded = expanded;
    if (m_observer)
        m_observer->ItemChanged(item);
}

// Drops one trailing separator, so "pub/" gives "pub" when the separator is '/'. A single
// character is kept, otherwise the folder "/" would have an empty key.
std::string_view FolderTree::Key(std::string_view name) const
{
    if (name.size() > 1 && name.back() == m_separator)
        name.remove_suffix(1);
    return name;
}

// Returns the first child whose key equals `name`, or null; `name` itself is compared as given.
// Below kIndexedChildren it scans, from there on it uses byName.
FolderTree::Item* FolderTree::FindIn(const Item& parent, std::string_view name) const
{
    if (parent.children.size() < kIndexedChildren) {
        for (const auto& child : parent.children) {
            if (Key(child->name) == name)
                return child.get();
        }
        return nullptr;
    }
    // The index is a cache, so a const lookup may fill it; empty means not built. Its keys are
    // views into the children's names, which must not change while it stands. Of two equal keys
    // emplace keeps the first, as the scan would.
    auto& index = const_cast<Item&>(parent).byName;
    if (index.empty()) {
        for (const auto& child : parent.children)
            index.emplace(Key(child->name), child.get());
    }
    const auto found = index.find(name);
    return found == index.end() ? nullptr : found->second;
}

TreeItem FolderTree::FindChild(TreeItem parent, std::string_view name) const
{
    const Item* child = FindIn(ParentItem(parent), name);
    return child ? child->Handle() : 0;
}

// Appends without looking for an existing name; InsertFolder does that first. The root gets the
// computer image, other items one chosen from their node.
FolderTree::Item& FolderTree::Add(Item& parent, std::string_view name,
                                  std::unique_ptr<FolderNode> node)
{
    auto child = std::make_unique<Item>();
    child->name = name;
    child->parent = &parent;
    child->row = int(parent.children.size());
    child->image = &parent == m_top.get() ? kImageComputer : ImageOfNode(node.get());
    child->selectedImage = &parent == m_top.get() ? kImageComputer : kImageOpen;
    child->node = std::move(node);
    Item& added = *child;
    const TreeItem parentHandle = &parent == m_top.get() ? 0 : parent.Handle();
    // The observer is told before the vector grows, and again once the item, the index and the
    // count are in place.
    if (m_observer)
        m_observer->BeginInsert(parentHandle, added.row);
    parent.children.push_back(std::move(child));
    // Only a built index needs the new key; an empty one is filled whole when a lookup next needs
    // it.
    if (!parent.byName.empty())
        parent.byName.emplace(Key(added.name), &added);
    ++m_count;
    if (m_observer)
        m_observer->EndInsert();
    return added;
}

// Adds a child or returns the one already there. For an existing name the passed node is dropped
// and `outNode` gets the node that is there, which may be null; for a new name `outNode` is left
// alone.
TreeItem FolderTree::InsertFolder(TreeItem parent, std::string_view name,
                                  std::unique_ptr<FolderNode> node, FolderNode** outNode)
{
    Item& parentItem = ParentItem(parent);
    if (Item* existing = FindIn(parentItem, name)) {
        if (outNode)
            *outNode = existing->node.get();
        return existing->Handle();
    }
    return Add(parentItem, name, std::move(node)).Handle();
}

FolderTreeSink::Insertion FolderTree::InsertFolder(TreeItem parent, std::string_view name,
                                                   std::unique_ptr<FolderNode> node)
{
    Item& parentItem = ParentItem(parent);
    if (Item* existing = FindIn(parentItem, name))
        return {GetFolderNode(existing->Handle()), true, existing->name};
    Item& added = Add(parentItem, name, std::move(node));
    return {added.node.get(), false, added.name};
}

FolderNode* FolderTree::NodeOf(TreeItem item) const
{
    return item ? At(item).node.get() : nullptr;
}

// Creates a missing node on demand, where NodeOf just reports null.
FolderNode* FolderTree::GetFolderNode(TreeItem item)
{
    if (item == 0)
        return nullptr;
    Item& it = At(item);
    if (!it.node)
        it.node = std::make_unique<FolderNode>();
    return it.node.get();
}

void FolderTree::SetListedImage(TreeItem item)
{
    SetImage(item, kImageListed, At(item).selectedImage);
}

void FolderTree::SortChildren(TreeItem item)
{
    Item& parent = ParentItem(item);
    if (m_observer)
        m_observer->BeginReorder(item);
    std::stable_sort(
        parent.children.begin(), parent.children.end(),
        [](const auto& a, const auto& b) { return LessIgnoringCase(a->name, b->name); });
    parent.Renumber(0);
    if (m_observer)
        m_observer->EndReorder(item);
}

// Inserts the components of `path` one below the other and returns the last item, or `parent` for
// an empty path. With '/' as separator and only the root present, "C:/Data/x" gives "C:/", "Data"
// and "x"; empty components, as in "a//b", are skipped.
TreeItem FolderTree::InsertPath(TreeItem parent, std::string_view path)
{
    // Taken before the first insert, which can raise the count. A count of one is the root alone.
    const bool nearlyEmpty = m_count <= 1;
    TreeItem last = parent;
    bool first = true;
    auto insert = [&](std::string_view component) {
        if (component.empty())
            return;
        std::string name(component);
        // On a nearly empty tree the first component is the top folder: C: becomes C:\.
        if (first && nearlyEmpty && name.find(m_separator) == std::string::npos)
            name += m_separator;
        first = false;
        last = InsertFolder(last, name, std::make_unique<FolderNode>(), nullptr);
    };
    // The first character is never a split point, and a separator that ends the path stays on
    // the last component.
    std::size_t start = 0;
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        if (path[i] == m_separator) {
            insert(path.substr(start, i - start));
            start = i + 1;
        }
    }
    insert(path.substr(start));
    return last;
}

// Follows existing folders as far as they go and hands the rest to InsertPath. If only "a" exists,
// "a/b/c" finds "a" and then inserts "b/c" below it.
TreeItem FolderTree::FindOrInsertPath(TreeItem parent, std::string_view path)
{
    // A trailing separator names the same folder.
    if (path.size() > 1 && path.back() == m_separator)
        path.remove_suffix(1);
    TreeItem item = parent;
    std::size_t start = 0;
    while (start < path.size()) {
        // The search starts at 1 for the first component, so a leading separator stays part of it
        // instead of giving an empty one.
        std::size_t end = path.find(m_separator, start == 0 ? 1 : start);
        if (end == std::string_view::npos)
            end = path.size();
        const std::string_view component = path.substr(start, end - start);
        if (!component.empty()) {
            const TreeItem child = FindChild(item, component);
            if (child == 0)
                return InsertPath(item, path.substr(start));
            item = child;
        }
        start = end + 1;
    }
    return item;
}

TreeItem FolderTree::FindPath(std::string_view path)
{
    const TreeItem root = Root();
    if (m_count <= 1) {
        if (root == 0)
            return 0;
        if (path.size() > 1 && path.front() == m_separator) {
            const TreeItem top = InsertFolder(root, std::string(1, m_separator),
                                              std::make_unique<FolderNode>(), nullptr);
            return InsertPath(top, path.substr(1));
        }
        return InsertPath(root, path);
    }
    const TreeItem top = FirstChild(root);
    const std::optional<std::string_view> rest = BelowTop(top, path);
    if (!rest)
        return 0;
    return rest->empty() ? top : FindOrInsertPath(top, *rest);
}

std::optional<std::string_view> FolderTree::BelowTop(TreeItem top, std::string_view path) const
{
    if (top == 0)
        return std::nullopt;
    const std::string& topText = Text(top);
    if (path.substr(0, topText.size()) != topText)
        return std::nullopt;
    std::string_view rest = path.substr(topText.size());
    const bool topEndsInSeparator = !topText.empty() && topText.back() == m_separator;
    if (!rest.empty() && rest.front() == m_separator)
        rest.remove_prefix(1);
    else if (!rest.empty() && !topEndsInSeparator)
        return std::nullopt;  // "/pubs" is not below "/pub"
    return rest;
}

// Joins the names from below the root down to `item`; the root's own name is left out, so the root
// gives an empty path. On false, `path` holds the part built so far.
bool FolderTree::GetPath(TreeItem item, std::string& path, std::size_t size) const
{
    path.clear();
    std::vector<const Item*> chain;
    for (const Item* it = item ? &At(item) : nullptr; it && it->parent && it->parent != m_top.get();
         it = it->parent)
        chain.push_back(it);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const std::string& text = (*it)->name;
        // With size 10, the path so far and the next name may come to 8 characters together, which
        // leaves room for one separator and a final null.
        if (size < 1 || path.size() + text.size() >= size - 1)
            return false;
        if (!path.empty() && path.back() != m_separator)
            path += m_separator;
        path += text;
    }
    return true;
}

bool FolderTree::DeleteItemTree(TreeItem item)
{
    if (item == 0)
        return true;
    Item& it = At(item);
    Item& parent = *it.parent;
    const int row = it.row;
    // The observer must hear of the removal while the item and its row still exist.
    if (m_observer)
        m_observer->BeginRemove(Parent(item), row);
    // Items below it go with it; count them first.
    std::size_t removed = 0;
    std::vector<const Item*> pending{&it};
    while (!pending.empty()) {
        const Item* next = pending.back();
        pending.pop_back();
        ++removed;
        for (const auto& child : next->children)
            pending.push_back(child.get());
    }
    // A key may be a view into the name about to be freed, so the whole index goes and is rebuilt
    // when needed.
    if (!parent.byName.empty())
        parent.byName.clear();
    // This destroys `it` and everything below it, hence the row copied earlier.
    parent.children.erase(parent.children.begin() + row);
    parent.Renumber(std::size_t(row));
    m_count -= removed;
    ++m_removals;
    if (m_observer)
        m_observer->EndRemove();
    return true;
}

void FolderTree::DeleteAll()
{
    while (Root() != 0)
        DeleteItemTree(Root());
}

// Tests the item, then its subtree in child order, and stops at the first match. A file match
// reports the folder that holds the file.
bool FolderTree::MatchItem(const Item& item, std::string_view text, unsigned flags,
                           const Item*& hit) const
{
    const bool whole = (flags & kFindWholeNames) != 0;
    bool matched = (flags & kFindFolders) && Matches(item.name, text, whole);
    if (!matched && (flags & kFindFiles) && item.node) {
        for (const FileEntry& entry : item.node->fileEntries) {
            if (Matches(entry.Name(), text, whole)) {
                matched = true;
                break;
            }
        }
    }
    if (matched) {
        hit = &item;
        return true;
    }
    for (const auto& child : item.children) {
        if (MatchItem(*child, text, flags, hit))
            return true;
    }
    return false;
}

bool FolderTree::NameMatches(std::string_view name, std::string_view text, unsigned flags)
{
    return Matches(name, Lower(text), (flags & kFindWholeNames) != 0);
}

// Searches on from `start` in tree order without testing `start` itself: first below it, then
// after it up to the end of the tree, with no wrap to the beginning.
TreeItem FolderTree::Find(std::string_view text, TreeItem start, unsigned flags) const
{
    const std::string lower = Lower(text);
    if (start == 0)
        start = FirstChild(Root());
    if (start == 0)
        return 0;
    // The next item after `item` that is not below it: a sibling, or an ancestor's sibling.
    auto nextAfter = [&](const Item* item) -> const Item* {
        for (; item && item != m_top.get(); item = item->parent) {
            if (std::size_t(item->row) + 1 < item->parent->children.size())
                return item->parent->children[std::size_t(item->row) + 1].get();
        }
        return nullptr;
    };
    const Item& from = At(start);
    // Each MatchItem call covers a whole subtree, so the loop steps only to what lies after it.
    const Item* item = from.children.empty() ? nextAfter(&from) : from.children.front().get();
    const Item* hit = nullptr;
    for (; item; item = nextAfter(item)) {
        if (MatchItem(*item, lower, flags, hit))
            return hit->Handle();
    }
    return 0;
}

void FolderTree::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        const TreeItem root = Root();
        archive << (root ? Text(root) : std::string());
        // An empty tree still writes two zero counts, children and files, because loading reads
        // the root's level in any case.
        if (root)
            StoreLevel(archive, At(root), 0);
        else
            archive << std::uint16_t(0) << std::uint16_t(0);
        return;
    }
    DeleteAll();
    std::string rootName;
    archive >> rootName;
    Item& root = Add(*m_top, rootName, nullptr);
    LoadLevel(archive, root, 0);
    SetExpanded(root.Handle(), true);
}

void FolderTree::StoreLevel(CArchive& archive, const Item& item, int depth) const
{
    // The counts are 16-bit: a level that holds more stores its first 65,535, and a level as
    // deep as loading reads stores no children, so that the file stays whole and readable.
    const std::size_t children = depth < kMaxLoadDepth
                                     ? std::min(item.children.size(), kMaxStoredCount)
                                     : 0;
    archive << std::uint16_t(children);
    for (std::size_t i = 0; i < children; ++i) {
        const Item& child = *item.children[i];
        const FolderNode* node = child.node.get();
        archive << child.name;
        archive << (node ? node->sizeText : std::string());
        archive << (node && node->dateText ? *node->dateText : std::string());
        archive << (node && node->linkTarget ? *node->linkTarget : std::string());
        archive << std::uint16_t(node ? std::uint16_t(node->kind) : 0);
        archive << std::uint32_t(child.expanded ? kExpandedState : 0);
        StoreLevel(archive, child, depth + 1);
    }
    const bool isRoot = item.parent == m_top.get();
    const FolderNode* node = isRoot ? nullptr : item.node.get();
    const std::size_t files = node ? std::min(node->fileEntries.size(), kMaxStoredCount) : 0;
    archive << std::uint16_t(files);
    std::size_t written = 0;
    if (node) {
        for (const FileEntry& entry : node->fileEntries) {
            if (written++ == files)
                break;
            archive << entry.Name() << entry.SizeText() << entry.DateText().value_or("");
        }
    }
}

void FolderTree::LoadLevel(CArchive& archive, Item& item, int depth)
{
    // Level 512 is still read, which matches the deepest level StoreLevel writes.
    if (depth > kMaxLoadDepth)
        throw ArchiveError(ArchiveError::badFormat, "folder tree nested too deep");
    std::uint16_t children = 0;
    archive >> children;
    for (std::uint16_t i = 0; i < children; ++i) {
        std::string name;
        std::string sizeText;
        std::string dateText;
        std::string linkTarget;
        std::uint16_t kind = 0;
        std::uint32_t state = 0;
        archive >> name >> sizeText >> dateText >> linkTarget >> kind >> state;
        auto node = std::make_unique<FolderNode>();
        node->sizeText = std::move(sizeText);
        node->dateText = std::move(dateText);
        if (!linkTarget.empty())
            node->linkTarget = std::move(linkTarget);
        // The stored kind matters only as zero or nonzero: any nonzero value comes back as
        // Restored.
        node->kind = kind != 0 ? FolderNodeKind::Restored : FolderNodeKind::NotListed;
        // A repeated name reads its level into the item already there.
        Item& child = At(InsertFolder(item.Handle(), name, std::move(node), nullptr));
        LoadLevel(archive, child, depth + 1);
        // Done after the child's level is read, so that its rows exist when the observer hears of
        // the expansion.
        if (state & kExpandedState)
            SetExpanded(child.Handle(), true);
    }
    std::uint16_t files = 0;
    archive >> files;
    const bool isRoot = item.parent == m_top.get();
    for (std::uint16_t i = 0; i < files; ++i) {
        std::string name;
        std::string sizeText;
        std::string dateText;
        archive >> name >> sizeText >> dateText;
        // Entries are read for the root too, to keep the position in the archive right, but they
        // are not kept.
        if (!isRoot)
            GetFolderNode(item.Handle())->fileEntries.AppendRestored(name, sizeText, dateText);
    }
}

}  // namespace zl::browser
