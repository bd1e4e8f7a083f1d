#pragma once

// The folder tree the benchmark feeds: the items a listing makes, in memory, with no widgets.

#include "browser/listing/folder_tree_sink.h"
#include "browser/listing/listing_text.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace zl::bench {

class BenchFolderTree : public browser::FolderTreeSink
{
public:
    BenchFolderTree() { m_items.emplace_back(); }  // the root, item 1

    [[nodiscard]] static browser::TreeItem Root() { return 1; }

    browser::FolderNode* GetFolderNode(browser::TreeItem item) override
    {
        if (item == 0)
            return nullptr;
        Item& it = At(item);
        if (!it.node)
            it.node = std::make_unique<browser::FolderNode>();
        return it.node.get();
    }

    Insertion InsertFolder(browser::TreeItem parent, std::string_view name,
                           std::unique_ptr<browser::FolderNode> node) override
    {
        Item& above = At(parent);
        if (const auto found = above.byName.find(std::string(name)); found != above.byName.end())
            return {GetFolderNode(found->second), true, At(found->second).name};
        Item& item = m_items.emplace_back();
        item.name = name;
        item.node = std::move(node);
        const browser::TreeItem handle = m_items.size();
        above.children.push_back(handle);
        above.byName.emplace(item.name, handle);
        return {item.node.get(), false, item.name};
    }

    void SetListedImage(browser::TreeItem) override {}

    void SortChildren(browser::TreeItem item) override
    {
        std::vector<browser::TreeItem>& children = At(item).children;
        std::stable_sort(children.begin(), children.end(),
                         [this](browser::TreeItem a, browser::TreeItem b) {
                             const std::string& x = At(a).name;
                             const std::string& y = At(b).name;
                             return std::lexicographical_compare(
                                 x.begin(), x.end(), y.begin(), y.end(), [](char c, char d) {
                                     return static_cast<unsigned char>(browser::LowerAscii(c)) <
                                            static_cast<unsigned char>(browser::LowerAscii(d));
                                 });
                         });
    }

    // The link target of the child `name` of `parent`; empty when none.
    [[nodiscard]] std::string LinkTarget(browser::TreeItem parent, std::string_view name)
    {
        Item& above = At(parent);
        const auto found = above.byName.find(std::string(name));
        if (found == above.byName.end() || !At(found->second).node)
            return {};
        return At(found->second).node->linkTarget.value_or("");
    }

private:
    struct Item
    {
        std::string name;
        std::unique_ptr<browser::FolderNode> node;
        std::vector<browser::TreeItem> children;
        std::unordered_map<std::string, browser::TreeItem> byName;
    };

    Item& At(browser::TreeItem item) { return m_items[item - 1]; }

    std::deque<Item> m_items;  // items never move: handles and names stay valid
};

}  // namespace zl::bench
