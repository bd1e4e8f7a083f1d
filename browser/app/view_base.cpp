/*
 * Links the folder tree and the file list, the two panes of a splitter, with the session's
 * document. Choosing a folder in the tree shows its cached entries at once and then queues a list
 * or change-of-folder command. The session's reports come back through the On... methods, which
 * find their RequestContext by handle and update the tree, the list, the progress dialog and the
 * status bar. Because message boxes and the list fill run other events, m_nShowSerial,
 * m_bFollowSelection and the store's removal count tell code that was interrupted or re-entered
 * whether it may go on.
 */
#include "browser/app/view_base.h"

#include "browser/app/ftp_doc.h"
#include "browser/listing/listing_parser.h"
#include "browser/panes/dl_view.h"
#include "browser/panes/dlist.h"
#include "browser/panes/fl_view.h"
#include "browser/panes/flist.h"
#include "browser/ui/transfer_dlg.h"
#include "framework/resource/res_string.h"
#include "platform/app/app_context.h"
#include "platform/event/message_pump.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/list_search.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/message_box.h"

#include <QApplication>
#include <QPointer>

#include <algorithm>
#include <string>

namespace zl::browser {

namespace {

constexpr unsigned kReconnectQuestion = 1019;
const ModuleStrings kStrings{
    {kReconnectQuestion, "Connection closed by remote site.  Do you want to reconnect?"}};

constexpr const char* kSettingsSection = "Settings";
constexpr const char* kXSplitEntry = "XSplit";
// The longest remote path a selection turns into a change of folder.
constexpr std::size_t kMaxSelectionPath = 200;
// Entries added between two turns of the message pump while a folder fills the list.
constexpr int kEntriesPerPump = 64;

// Image numbers without a case of their own, those of ordinary listed folders included, come out
// as ListedFolder, so a new folder image needs a case here before its rows look different in the
// file list.
ListItemKind KindOfImage(int image)
{
    switch (image) {
    case kImageLink: return ListItemKind::LinkFolder;
    case kImageNotListed: return ListItemKind::UnlistedFolder;
    case kImageRestored: return ListItemKind::RestoredFolder;
    case kImageRefused: return ListItemKind::RefusedFolder;
    default: return ListItemKind::ListedFolder;
    }
}

ui::CFrameWnd* MainFrame()
{
    return dynamic_cast<ui::CFrameWnd*>(ui::AfxGetMainWnd());
}

}  // namespace

ViewBase::ViewBase(QWidget* parent) : CMarginSplitterWnd(parent)
{
    Attach(this);
}

// The order matters: OnDestroy clears the tree, which sets the folder pointer of each open record
// to null, and so needs the records still in place. They are freed after that, and Detach undoes
// the constructor's Attach last.
ViewBase::~ViewBase()
{
    OnDestroy();
    m_requests.clear();
    Detach();
}

void ViewBase::OnDestroy()
{
    if (m_bDestroyed)
        return;
    // Raised before any work, so that the destructor's own call does nothing when the window's
    // destruction has already been through here, and the split is written once.
    m_bDestroyed = true;
    if (GetTree() != nullptr)
        ClearTree();
    int current = 0;
    int minimum = 0;
    const int width = this->width();
    // A window never laid out has no share to keep.
    if (m_share.Applied() && width > 0 && GetColumnInfo(0, current, minimum))
        appContext().WriteProfileInt(kSettingsSection, kXSplitEntry,
                                     m_share.ToKeep(current, width));
}

void ViewBase::OnSize(int cx, int cy)
{
    CMarginSplitterWnd::OnSize(cx, cy);
    // The stored percentage is applied once, at the first size with two columns and a real width.
    // Later sizes leave the split to the base class, so a position the user has dragged isn't
    // overwritten.
    if (!m_share.Applied() && GetColumnCount() == 2 && cx > 0) {
        const int percent = static_cast<int>(
            appContext().GetProfileInt(kSettingsSection, kXSplitEntry, kDefaultXSplit));
        SetColumnInfo(0, m_share.Apply(cx, percent), 0);
        RecalcLayout();
    }
}

// Looked up afresh through the main frame at each call instead of being kept, so the result is
// null when there is no frame or no active CFtpDoc. Callers have to test it, also again after
// anything that runs messages.
CFtpDoc* ViewBase::GetDocument() const
{
    ui::CFrameWnd* frame = MainFrame();
    return frame != nullptr ? dynamic_cast<CFtpDoc*>(frame->GetActiveDocument()) : nullptr;
}

DList* ViewBase::GetTree() const
{
    auto* view = dynamic_cast<DLView*>(GetPane(0, 0));
    return view != nullptr ? &view->Tree() : nullptr;
}

FList* ViewBase::GetFileList() const
{
    auto* view = dynamic_cast<FLView*>(GetPane(0, 1));
    return view != nullptr ? &view->List() : nullptr;
}

char ViewBase::GetSeparator() const
{
    const CFtpDoc* doc = GetDocument();
    // Without a document or a parser the separator falls back to a slash.
    return doc != nullptr && doc->GetParser() != nullptr ? doc->GetParser()->GetSeparator() : '/';
}

engine::SiteSettings* ViewBase::GetSettings()
{
    CFtpDoc* doc = GetDocument();
    return doc != nullptr ? &doc->m_settings : nullptr;
}

bool ViewBase::WantsHostRefresh()
{
    const engine::SiteSettings* settings = GetSettings();
    // No document counts as yes here, as it does in WantsAutoRefresh; EndOfTransferActions on the
    // other hand does nothing without settings.
    return settings == nullptr ||
           (settings->completionFlags & engine::OptionsPart::refreshHost) != 0;
}

bool ViewBase::WantsAutoRefresh()
{
    const engine::SiteSettings* settings = GetSettings();
    return settings == nullptr || settings->refreshDirtyFolders;
}

void ViewBase::EndOfTransferActions()
{
    const engine::SiteSettings* settings = GetSettings();
    if (settings == nullptr)
        return;
    QWidget* main = ui::AfxGetMainWnd();
    if ((settings->completionFlags & engine::OptionsPart::restoreWindow) != 0 && main != nullptr &&
        main->isMinimized())
        main->showNormal();
    if ((settings->completionFlags & engine::OptionsPart::makeSound) != 0)
        ui::MessageBeep(0);
}

void ViewBase::ShowMessage(std::string_view text)
{
    if (ui::CFrameWnd* frame = MainFrame())
        frame->SetMessageText(text);
}

void ViewBase::ClearFileList()
{
    if (FList* list = GetFileList())
        list->DeleteAll();
}

// --- request records -------------------------------------------------------------------------

RequestContext* ViewBase::AddRequest(std::unique_ptr<RequestContext> record)
{
    // The raw pointer is taken first, as the move leaves the unique_ptr empty. It serves as the
    // map key and, turned into a number by AsRequest, as the handle the session hands back in its
    // reports.
    RequestContext* raw = record.get();
    m_requests.emplace(raw, std::move(record));
    return raw;
}

// The record takes over the dialog: OnTransferState deletes it at the end of the transfer, or
// DeleteRequest does if that end never came. The fetch source stays with its owner; the Alive
// token lets LiveFetchSource tell later whether it still exists.
RequestContext* ViewBase::MakeTransferRequest(TransferDlg* dialog, engine::ItemList* remoteNames,
                                              engine::ItemList* localNames,
                                              FetchSource* fetchSource, bool refreshAfter)
{
    auto record = std::make_unique<RequestContext>(RequestContext{RequestContext::transfer});
    record->dialog = dialog;
    record->remoteNames = remoteNames;
    record->localNames = localNames;
    record->fetchSource = fetchSource;
    if (fetchSource != nullptr)
        record->fetchSourceAlive = fetchSource->Alive();
    record->refreshAfter = refreshAfter;
    return AddRequest(std::move(record));
}

RequestContext* ViewBase::MakeFolderRequest(FolderNode* folder)
{
    auto record = std::make_unique<RequestContext>(RequestContext{RequestContext::linkFolder});
    record->folder = folder;
    return AddRequest(std::move(record));
}

RequestContext* ViewBase::MakePlainRequest()
{
    return AddRequest(std::make_unique<RequestContext>(RequestContext{RequestContext::plain}));
}

RequestContext* ViewBase::FindRequest(engine::Request request) const
{
    if (request == engine::kNoRequest)
        return nullptr;
    // The handle is compared as a key and not dereferenced, so a late report for a record already
    // erased gives null instead of a read of freed memory. Callers take null to mean a command
    // without a record.
    const auto it = m_requests.find(reinterpret_cast<RequestContext*>(request));
    return it != m_requests.end() ? it->first : nullptr;
}

void ViewBase::DeleteRequest(RequestContext* record)
{
    // A progress dialog whose transfer never began goes with its record.
    if (record->dialog != nullptr) {
        record->dialog->DestroyWindow();
        delete record->dialog;
        record->dialog = nullptr;
    }
    // A data source whose retrieve ends without an end of transfer stops waiting for one.
    FetchSource* source = record->LiveFetchSource();
    // Erasing frees the record, which is why the source was read from it beforehand. The source is
    // told afterwards, when the map no longer holds the request.
    m_requests.erase(record);
    if (source != nullptr)
        source->SetFetchRunning(false);
}

void ViewBase::FreeRequest(bool failed, engine::Request request)
{
    RequestContext* record = FindRequest(request);
    if (record == nullptr)
        return;
    // The cached line shows the new mode only once the server has taken it.
    if (!failed && record->kind == RequestContext::modeChange && GetTree() != nullptr)
        GetTree()->Store().ReplacePermissions(record->entryFolder, record->entryName,
                                              record->entryIsFolder, record->permissions);
    // A failed command takes the rest of its group with it unreported: no later report comes.
    if (failed || --record->carriers <= 0)
        DeleteRequest(record);
}

void ViewBase::OnGroupLeft(int groupId, bool)
{
    // A group withdrawn before its commands ran reports none of them.
    for (auto it = m_requests.begin(); it != m_requests.end();) {
        // The iterator moves on before the deletion, because DeleteRequest erases this element
        // from the map and would leave an iterator to it invalid.
        RequestContext* record = (it++)->first;
        if (record->groupId == groupId)
            DeleteRequest(record);
    }
}

// --- the session's reports ---------------------------------------------------------------------

void ViewBase::SetStatus(engine::SessionStatus state, int value)
{
    if (CFtpDoc* doc = GetDocument())
        doc->SetStatus(state, value);
}

engine::SessionStatus ViewBase::GetStatusState()
{
    const CFtpDoc* doc = GetDocument();
    return doc != nullptr ? static_cast<engine::SessionStatus>(doc->GetStatusState())
                          : engine::SessionStatus::Disconnected;
}

void ViewBase::OnShowFolder(const std::string* folder)
{
    DList* tree = GetTree();
    if (folder == nullptr || tree == nullptr)
        return;
    // A path that isn't in the tree comes out as item 0, for which ShowFolder empties the file
    // list and stops.
    ShowFolder(tree->FindPath(*folder), true);
}

void ViewBase::OnFolderFailed(const char* path)
{
    DList* tree = GetTree();
    if (path == nullptr || tree == nullptr)
        return;
    const TreeItem item = tree->FindPath(path);
    if (item == 0)
        return;
    // The tree's icon changes wherever the folder is, but the file list has a row for it only
    // while its parent is the folder shown, hence the test on m_hCurrentItem below.
    tree->SetItemImage(item, kImageRefused, kImageRefused);
    FList* list = GetFileList();
    if (list == nullptr || tree->Store().Parent(item) != m_hCurrentItem)
        return;
    const int row = ui::FindItem(
        list->GetItemCount(),
        [list](int index) { return ui::ToQString(list->GetItemText(index, FList::kName)); }, -1,
        ui::ToQString(tree->Store().Text(item)), true);
    if (row >= 0)
        list->SetItemImage(row, kImageRefused);
}

// Without a connection or a host name both panes are emptied. With one, a tree already rooted at
// the same host is kept with its cached listings, and a tree of another host is cleared before the
// new root goes in.
void ViewBase::OnConnectState(bool connected, const std::string* host)
{
    DList* tree = GetTree();
    if (tree == nullptr)
        return;
    if (!connected || host == nullptr) {
        ClearTree();
        ClearFileList();
        return;
    }
    const TreeItem root = tree->GetRootItem();
    // Only the first 100 characters count, so two host names that differ from character 101 on are
    // taken for the same host and share the tree.
    if (root != 0 && tree->Store().Text(root).substr(0, 100) != host->substr(0, 100)) {
        ClearTree();
        ClearFileList();
    }
    m_hCurrentItem = tree->InsertFolder(0, *host, nullptr);
    // Makes a fill still running in ShowFolder stop at its next check, even when the tree was
    // kept.
    ++m_nShowSerial;
}

void ViewBase::OnConnectionClosed(const std::string* host)
{
    const engine::SessionStatus status = GetStatusState();
    OnConnectState(false, host);
    // The log-on retries by itself; and one close gets one question.
    if (m_bAskingReconnect || status == engine::SessionStatus::Connecting ||
        status == engine::SessionStatus::LoggingOn)
        return;
    // The message box runs events of its own, in which another close may be reported; the flag
    // turns that one away before it can open a second box.
    m_bAskingReconnect = true;
    const QPointer<ViewBase> self(this);
    const int answer = ui::AfxMessageBox(fw::LoadResString(ProgramModule(), kReconnectQuestion),
                                         ui::MB_YESNO | ui::MB_ICONQUESTION);
    // The window may have been destroyed while the question was open, so no member may be touched
    // before this test. The document is looked up again below for the same reason.
    if (!self)
        return;
    m_bAskingReconnect = false;
    if (answer == ui::IDYES) {
        if (CFtpDoc* doc = GetDocument())
            doc->StartSession();
    }
}

void ViewBase::SetSystemType(engine::HostType type)
{
    if (CFtpDoc* doc = GetDocument())
        doc->SetHostType(type);
}

void ViewBase::SetSystemName(const char* word)
{
    if (CFtpDoc* doc = GetDocument())
        doc->SetSystemName(word != nullptr ? word : "");
}

// A listing arrives in pieces. The first empties the file list and starts the parser, each piece
// is fed to it, and the last ends it and sorts; a piece flagged both first and end goes through
// all of this in one call.
void ViewBase::OnListingData(const char* buffer, int length, std::uint32_t flags,
                             engine::Request request)
{
    CFtpDoc* doc = GetDocument();
    DList* tree = GetTree();
    FList* list = GetFileList();
    if (doc == nullptr || doc->GetParser() == nullptr || tree == nullptr || list == nullptr)
        return;
    const bool first = (flags & engine::kListingFirst) != 0;
    const bool end = (flags & engine::kListingEnd) != 0;
    if (first) {
        list->DeleteAll();
        // A ShowFolder fill that is waiting in the message pump sees the changed serial and stops,
        // so it can't add cached rows to the new listing.
        ++m_nShowSerial;
    }
    const std::string* folder = doc->Session().GetCurrentFolder();
    if (first && folder != nullptr)
        doc->ShowActivity("Listing " + *folder + "...");
    const TreeItem item = folder != nullptr ? tree->FindPath(*folder) : 0;
    if (item == 0)
        return;
    m_hCurrentItem = item;
    RequestContext* record = FindRequest(request);
    // Old subfolders are dropped for a plain request or a transfer that asked for a refresh. A
    // listing without a record, or one for a link folder, keeps the children the tree already has.
    if (first && record != nullptr &&
        (record->kind == RequestContext::plain ||
         (record->kind == RequestContext::transfer && record->refreshAfter))) {
        for (TreeItem child = tree->Store().FirstChild(item); child != 0;) {
            // The next sibling has to be read before the deletion, as the child's own links go
            // with it.
            const TreeItem next = tree->Store().NextSibling(child);
            tree->DeleteItemTree(child);
            child = next;
        }
    }
    // While the flag is down OnTreeNotify ignores the tree, so selecting the folder here doesn't
    // queue another command for it. The flag goes up again right after.
    if (!m_bFollowSelection) {
        tree->EnsureVisible(item);
        tree->SelectItem(item);
    }
    m_bFollowSelection = true;
    ListingParser& parser = *doc->GetParser();
    if (first)
        parser.Begin(tree->Store(), *list, item);
    parser.ProcessData(
        std::string_view(buffer != nullptr ? buffer : "", buffer != nullptr ? length : 0), end);
    if (end) {
        parser.End();
        list->SortByColumn(list->SortColumn());
        // From now on OnSelectionChanged sees the link folder as Listed and sends a change of
        // folder instead of listing it again. ClearTree may have set the folder to null in the
        // meantime, hence the test.
        if (record != nullptr && record->kind == RequestContext::linkFolder &&
            record->folder != nullptr)
            record->folder->kind = FolderNodeKind::Listed;
        if (doc->m_settings.saveDirectoryInfo)
            doc->SetModified(2);
    }
}

void ViewBase::OnTransferState(bool begin, int index, const char* localName, const char* remoteName,
                               std::int64_t size, engine::Request request)
{
    RequestContext* record = FindRequest(request);
    CFtpDoc* doc = GetDocument();
    if (record != nullptr && record->kind == RequestContext::transfer &&
        record->dialog != nullptr) {
        TransferDlg* dialog = record->dialog;
        if (begin) {
            // The dialog's window is created for the first file; those after it reuse the window
            // and change its total and name.
            if (index == 0)
                dialog->Create();
            dialog->SetTotal(size);
            if (doc != nullptr) {
                doc->SetStatusProgress(0, dialog->Range());
                doc->SetStatusValue(0);
            }
            // The dialog shortens the text in place: it gets a copy, never the engine's names.
            std::string name = localName != nullptr && *localName != '\0' ? localName
                               : remoteName != nullptr                    ? remoteName
                                                                          : "";
            if (doc != nullptr)
                doc->ShowActivity("Transferring " + name.substr(name.find_last_of('/') + 1) +
                                  "...");
            dialog->SetFileName(name);
        } else {
            if (doc != nullptr)
                doc->SetStatusProgress(0, 0);
            dialog->DestroyWindow();
            delete dialog;
            // Set to null so that DeleteRequest doesn't delete the dialog a second time, and so
            // that a late progress report falls through to the plain byte count.
            record->dialog = nullptr;
            if (FetchSource* source = record->LiveFetchSource())
                source->SetFetchRunning(false);
            EndOfTransferActions();
        }
    }
    if (!begin && doc != nullptr)
        doc->ShowActivity("");
}

// The return value tells the session whether the user has cancelled. Without a transfer dialog
// there is nothing to cancel with, so the bytes go to the message pane and the answer is false.
bool ViewBase::OnProgress(std::int64_t total, std::int64_t done, engine::Request request,
                          const char*, const char*)
{
    RequestContext* record = FindRequest(request);
    if (record != nullptr && record->kind == RequestContext::transfer &&
        record->dialog != nullptr) {
        record->dialog->SetProgress(done, total);
        if (CFtpDoc* doc = GetDocument())
            doc->SetStatusValue(record->dialog->ScalePos(done));
        return record->dialog->IsCancelled();
    }
    ShowMessage(std::to_string(done) + " bytes received");
    return false;
}

// --- folders and the tree -------------------------------------------------------------------

void ViewBase::ClearTree()
{
    DList* tree = GetTree();
    if (tree == nullptr)
        return;
    // The file list's rows point into the cached listings: they go first.
    ClearFileList();
    // Open records outlive the tree's nodes; their folder pointers would dangle once DeleteAll has
    // run, and OnListingData writes through them.
    for (auto& [raw, record] : m_requests)
        raw->folder = nullptr;
    // Lowered so that selection changes sent while the items go are ignored and don't start
    // commands for folders being deleted.
    m_bFollowSelection = false;
    tree->DeleteAll();
    m_bFollowSelection = true;
    m_hCurrentItem = 0;
    ++m_nShowSerial;
}

void ViewBase::ShowFolder(TreeItem item, bool followSelection)
{
    DList* tree = GetTree();
    FList* list = GetFileList();
    if (item == m_hCurrentItem || tree == nullptr || list == nullptr)
        return;
    list->DeleteAll();
    // A root with children is not shown itself; its first child stands in for it, in line with
    // OnTreeNotify, which refuses a selection of such a root.
    if (item != 0 && item == tree->GetRootItem() && tree->Store().FirstChild(item) != 0)
        item = tree->Store().FirstChild(item);
    // Set before SelectItem below: a notification from there leads through OnSelectionChanged back
    // into this method, which then returns at its first test instead of filling the list twice.
    m_hCurrentItem = item;
    const std::uint64_t serial = ++m_nShowSerial;
    if (item == 0)
        return;
    // With followSelection false the selection moves without OnSelectionChanged running, so the
    // cached entries are shown and no command goes to the session.
    if (!followSelection)
        m_bFollowSelection = false;
    tree->EnsureVisible(item);
    tree->SelectItem(item);
    m_bFollowSelection = true;

    FolderTree& store = tree->Store();
    for (TreeItem child = store.FirstChild(item); child != 0; child = store.NextSibling(child)) {
        const FolderNode* node = store.NodeOf(child);
        const ListItemKind kind = KindOfImage(store.Image(child));
        if (node != nullptr) {
            list->AddItem(
                kind, store.Text(child), std::optional<std::string_view>(node->sizeText),
                node->size,
                node->dateText ? std::optional<std::string_view>(*node->dateText) : std::nullopt,
                node->rawLine.empty() ? std::nullopt
                                      : std::optional<std::string_view>(node->rawLine));
        } else {
            list->AddItem(kind, store.Text(child), std::nullopt, 0, std::nullopt, std::nullopt);
        }
    }

    // The files: the message pump runs between them, and whatever it runs may replace the
    // folder's listing, clear the tree, show another folder or close the window; the fill
    // then stops rather than walk entries that are gone.
    FolderNode* node = tree->GetFolderNode(item);
    if (node == nullptr)
        return;
    const QPointer<ViewBase> self(this);
    const std::uint32_t generation = node->generation;
    const std::uint64_t removals = store.RemovalCount();
    int sincePump = 0;
    for (auto it = node->fileEntries.begin(); it != node->fileEntries.end(); ++it) {
        list->AddItem(ListItemKind::File, it->Name(), std::optional(it->SizeText()), it->Size(),
                      it->DateText(), it->RawLine());
        // The pump runs after each full batch: a folder of 130 files pumps after the 64th and the
        // 128th, one of 63 files not at all.
        if (++sincePump < kEntriesPerPump)
            continue;
        sincePump = 0;
        if (PumpMessages() == PumpResult::QuitRequested)
            return;
        // The order of the tests matters. Members may be read only if the window still exists, and
        // the node only if nothing was removed from the store, since a removal may have freed it.
        // An unchanged generation then means the iterator still points into the same listing.
        if (!self || serial != m_nShowSerial || store.RemovalCount() != removals ||
            node->generation != generation)
            return;
    }
    list->SortByColumn(list->SortColumn());
}

bool ViewBase::OnNotify(ui::NMHDR& header, std::intptr_t* result)
{
    // Anything that doesn't come from the file list is handled as the tree's. The null test keeps
    // a notification without a sender from matching a missing file list, which is null too.
    if (header.hwndFrom != nullptr && header.hwndFrom == static_cast<QWidget*>(GetFileList()))
        return OnListNotify(header, result);
    return OnTreeNotify(header, result);
}

bool ViewBase::OnTreeNotify(ui::NMHDR& header, std::intptr_t* result)
{
    DList* tree = GetTree();
    if (!m_bFollowSelection || tree == nullptr)
        return true;
    switch (header.code) {
    case TVN_SELCHANGING: {
        const auto& change = static_cast<NMTREEVIEW&>(header);
        // A result of 1 refuses the selection. A root without children may still be selected.
        if (change.itemNew == tree->GetRootItem() && tree->Store().FirstChild(change.itemNew) != 0)
            *result = 1;
        break;
    }
    case TVN_SELCHANGED: OnSelectionChanged(static_cast<NMTREEVIEW&>(header)); break;
    case TVN_KEYDOWN: OnTreeKey(header, result); break;
    case PANE_DROPFILES: OnTreeDrop(header, result); break;
    default: break;
    }
    return true;
}

// Shows what is cached first and then asks the session: for a listing if the folder has none or
// holds a restored one due for refresh, otherwise just for a change of folder. OnTreeNotify has
// already made sure that the tree exists.
void ViewBase::OnSelectionChanged(const NMTREEVIEW& change)
{
    DList* tree = GetTree();
    const TreeItem item = change.itemNew;
    const unsigned action = change.action;
    // The fill pumps messages: what runs meanwhile may clear the tree or close the window,
    // and the chosen item is gone.
    const QPointer<ViewBase> self(this);
    const std::uint64_t removals = tree->Store().RemovalCount();
    ShowFolder(item, true);
    if (!self || tree->Store().RemovalCount() != removals)
        return;
    CFtpDoc* doc = GetDocument();
    if (doc == nullptr || !doc->Session().IsConnected() || item == 0)
        return;
    std::string path;
    if (!tree->GetPath(item, path, kMaxSelectionPath))
        return;
    const engine::SiteSettings* settings = GetSettings();
    // Only a move by keyboard is delayed, by the site's setting or the default when there are no
    // settings; a click passes 0.
    const std::uint32_t delay = action == TVC_BYKEYBOARD
                                    ? static_cast<std::uint32_t>(settings != nullptr
                                                                     ? settings->keyboardSelectDelay
                                                                     : kDefaultKeyboardDelay)
                                    : 0;
    FolderNode* node = tree->Store().NodeOf(item);
    const bool list = node != nullptr &&
                      (node->kind == FolderNodeKind::NotListed ||
                       (node->kind == FolderNodeKind::Restored && WantsAutoRefresh()));
    if (list) {
        // Only a link folder gets a record, for OnListingData to mark its node as Listed. Others
        // go out with kNoRequest.
        RequestContext* record = node->linkTarget ? MakeFolderRequest(node) : nullptr;
        const engine::CommBase::Queued queued = doc->Session().List(
            &path, delay, record != nullptr ? record->AsRequest() : engine::kNoRequest);
        if (record != nullptr) {
            // The group id lets OnGroupLeft find the record if the command is withdrawn before it
            // runs. If queuing failed, no report will come to free the record, so it is deleted
            // here.
            if (queued)
                record->groupId = queued.groupId;
            else
                DeleteRequest(record);
        }
    } else {
        doc->Session().ChangeDir(&path, delay);
    }
}

}  // namespace zl::browser
