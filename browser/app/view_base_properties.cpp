// The splitter pane's side of the File Properties sheet: the selection it is shown for, and
// the permission changes it queues and records.

#include "browser/app/ftp_doc.h"
#include "browser/app/view_base.h"
#include "browser/listing/listing_parser.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "engine/commbase.h"
#include "engine/item_list.h"

#include <memory>

namespace zl::browser {

namespace {

// Stamps `folder` on the details of the entries in `list`. The details are shared, so the write
// reaches them although the list is const. A null list is left alone, as happens with the files
// when the tree is the source, and entries without details are skipped.
void SetListingFolder(const engine::ItemList* list, const std::string& folder)
{
    for (int i = 0; list != nullptr && i < list->GetCount(); ++i) {
        const engine::ItemData* data = nullptr;
        if (list->GetAt(i, &data) == nullptr || data == nullptr)
            continue;
        if (const auto* details = std::get_if<std::shared_ptr<engine::ItemDetails>>(data))
            (*details)->listingFolder = folder;
    }
}

// The tree folder `item` as the file list would give it, with the texts of its node.
std::unique_ptr<engine::ItemList> TreeFolderItem(const FolderTree& tree, TreeItem item)
{
    // A node may be missing or lack its texts, so the type, size and date each have a fallback for
    // the sheet to show.
    auto details = std::make_shared<engine::ItemDetails>();
    const std::string& name = tree.Text(item);
    details->listingName = name;
    const FolderNode* node = tree.NodeOf(item);
    details->typeText = node && node->linkTarget ? "Link to Folder" : "Folder";
    details->sizeText = node ? node->sizeText : "<Unknown>";
    details->informationText = node && node->dateText ? *node->dateText : "<none>";
    details->size = node ? node->size : 0;
    // Without a raw line, `listingLine` keeps its default, so an entry with no line stays distinct
    // from one that has it.
    if (node && !node->rawLine.empty())
        details->listingLine = node->rawLine;
    auto list = std::make_unique<engine::ItemList>(1);
    list->Add(name, std::move(details));
    return list;
}

}  // namespace

bool ViewBase::SelectedForProperties(PropertiesOf source,
                                     std::unique_ptr<engine::ItemList>& folders,
                                     std::unique_ptr<engine::ItemList>& files, std::string& folder)
{
    DList* tree = GetTree();
    FList* list = GetFileList();
    if (tree == nullptr || list == nullptr)
        return false;
    const FolderTree& store = tree->Store();
    if (source == PropertiesOf::ListSelection) {
        if (!list->GetSelectedItems(&folders, &files, true))
            return false;
        // The list shows `m_hCurrentItem`, which need not be the item selected in the tree, so the
        // folder of listed items comes from there.
        store.GetPath(m_hCurrentItem, folder);
        return true;
    }
    const TreeItem item = tree->GetSelectedItem();
    // The host's item stands for no folder.
    if (item == 0 || store.Parent(item) == 0)
        return false;
    // The chosen folder is treated as an entry of its parent: with "docs" selected under "pub",
    // the list holds "docs" and `folder` receives the path of "pub". `files` stays null.
    folders = TreeFolderItem(store, item);
    store.GetPath(store.Parent(item), folder);
    return true;
}

void ViewBase::ShowProperties(PropertiesOf source)
{
    CFtpDoc* doc = GetDocument();
    if (doc == nullptr || doc->GetParser() == nullptr)
        return;
    std::unique_ptr<engine::ItemList> folders;
    std::unique_ptr<engine::ItemList> files;
    std::string folder;
    if (!SelectedForProperties(source, folders, files, folder))
        return;
    // Both lists need the folder before the sheet opens, since each entry by itself carries just
    // its name.
    SetListingFolder(folders.get(), folder);
    SetListingFolder(files.get(), folder);
    // A copy: a host type learnt while the sheet is open replaces the document's parser,
    // never the one the sheet uses.
    const std::unique_ptr<ListingParser> parser = doc->GetParser()->Clone();
    parser->ShowProperties(*this, folders.get(), files.get());
}

// Builds the record that one change carries through the session, with the entry's folder, name,
// kind and new permissions, so that the cached listing can be updated later. AddRequest takes
// ownership; the caller gets a borrowed pointer.
RequestContext* ViewBase::MakeModeChangeRequest(const std::string& folder, const ModeChange& change)
{
    auto record = std::make_unique<RequestContext>(RequestContext{RequestContext::modeChange});
    record->entryFolder = folder;
    record->entryName = change.name;
    record->entryIsFolder = change.isFolder;
    record->permissions = ModeCharacters(change.mode);
    return AddRequest(std::move(record));
}

// Makes one record and one CHMOD text for each change, then hands the whole batch to the session.
// True means that it was queued, not that the server has accepted the changes.
bool ViewBase::QueueModeChanges(const std::string& folder, const std::vector<ModeChange>& changes)
{
    CFtpDoc* doc = GetDocument();
    if (doc == nullptr || changes.empty())
        return false;
    engine::CommBase& session = doc->Session();
    // The group id is fetched before queueing so that each record already carries it if a command
    // starts, and reports, inside SiteEach.
    const int groupId = session.GetNextGroupId();
    std::vector<engine::CommBase::SiteText> texts;
    std::vector<engine::Request> requests;
    for (const ModeChange& change : changes) {
        RequestContext* record = MakeModeChangeRequest(folder, change);
        record->groupId = groupId;
        // The handles are kept in a list of their own because `texts` is moved into the session,
        // and the cleanup below still needs them.
        requests.push_back(record->AsRequest());
        texts.push_back({"CHMOD " + OctalMode(change.mode) + " " + change.name, requests.back()});
    }
    // An empty folder is passed as null, not as a pointer to an empty path.
    const engine::CommBase::Queued queued = session.SiteEach(std::move(texts),
                                                             folder.empty() ? nullptr : &folder);
    if (!queued) {
        // A command that started at once may have reported already.
        for (engine::Request request : requests) {
            // Looking up the handle, and not keeping the record's pointer, prevents a second
            // deletion: a record that its own report has freed is no longer found.
            if (RequestContext* record = FindRequest(request))
                DeleteRequest(record);
        }
    }
    return bool(queued);
}

}  // namespace zl::browser
