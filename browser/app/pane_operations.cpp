// What the user does with the panes: retrieving and sending files, uploading what is dropped,
// deleting and refreshing. Each turns the selection into item lists and queues them on the
// site's session, always for the folder the list shows: after a refused or cancelled change
// of folder the session may stand elsewhere, where same-named items must not be hit.

#include "browser/app/ftp_doc.h"
#include "browser/app/replace_question.h"
#include "browser/app/view_base.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "browser/ui/transfer_dlg.h"
#include "framework/filedialogs/download_file_name.h"
#include "framework/filedialogs/open_file_prompts.h"
#include "framework/localfiles/local_file_name.h"
#include "framework/resource/res_string.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/file_dialog.h"
#include "platform/ui/services/message_box.h"

#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace zl::browser {

namespace {

constexpr unsigned kRemoveOne = 1014;
constexpr unsigned kRemoveMany = 1015;
constexpr unsigned kChooseFolder = 1024;
const ModuleStrings kStrings{
    {kRemoveOne, "Are you sure you want to remove this item?"},
    {kRemoveMany, "Are you sure you want to remove these %d items?"},
    {kChooseFolder, "Choose a location for the file(s)."},
};

// One item has its own text without a number. For more, the count replaces the placeholder, so 3
// gives "these 3 items?"; a text without "%d" is shown unchanged.
std::string RemoveQuestion(int count)
{
    if (count == 1)
        return fw::LoadResString(ProgramModule(), kRemoveOne);
    std::string text = fw::LoadResString(ProgramModule(), kRemoveMany);
    if (const std::size_t at = text.find("%d"); at != std::string::npos)
        text.replace(at, 2, std::to_string(count));
    return text;
}

bool AskToRemove(int count)
{
    return ui::AfxMessageBox(RemoveQuestion(count), ui::MB_YESNO | ui::MB_ICONQUESTION) ==
           ui::IDYES;
}

void LogError(CFtpDoc& doc, const std::string& text)
{
    // The kind is set before the text, so that the line is logged as an error.
    doc.Session().SetLogKind(engine::LogKind::Error);
    doc.Session().GetLog().LogText(text + "\r\n");
}

// The pointer leads into the caller's optional and is good only as long as that lives. This is why
// callers keep the folder in a named local instead of passing ShownFolder() straight in.
const std::string* PathOrNull(const std::optional<std::string>& path)
{
    return path ? &*path : nullptr;
}

}  // namespace

// Gives the path of the folder the list shows, or nothing before the first folder is shown or when
// the tree has no path for it. A returned path is never empty, and callers such as OnListDrop
// count on that.
std::optional<std::string> ViewBase::ShownFolder() const
{
    const DList* tree = GetTree();
    std::string path;
    if (tree == nullptr || m_hCurrentItem == 0 || !tree->GetPath(m_hCurrentItem, path) ||
        path.empty())
        return std::nullopt;
    return path;
}

// Settles who owns a record once its command was offered to the session. When queued, the record
// gets its group's number and lives on until its last report; when refused, no report will come,
// so it is deleted here. Callers must not touch the record after this. A null record, from a
// command that wants no reports, is left alone.
bool ViewBase::Tag(RequestContext* record, const engine::CommBase::Queued& queued)
{
    if (record == nullptr)
        return queued.queued;
    if (queued)
        record->groupId = queued.groupId;
    else
        DeleteRequest(record);
    return queued.queued;
}

// --- retrieving ---------------------------------------------------------------------------

bool ViewBase::BuildLocalNames(engine::ItemList* list, std::string_view folder)
{
    if (list == nullptr)
        return false;
    // One bad entry makes the result false, but the loop goes on, so the other entries still get
    // their local names.
    bool all = true;
    for (int i = 0; i < list->GetCount(); ++i) {
        const std::string* name = list->GetAt(i);
        // A server's name picks no folder of ours: only its last part, and never "." or "..".
        std::string_view last = name != nullptr ? fw::LastNameComponent(*name) : std::string_view();
        // The entry is emptied, not taken out: RetrieveInto matches this list with the remote one
        // by index, and a removed entry would pair later files with the wrong names.
        if (!fw::IsUsableFileName(last)) {
            list->SetAt(i, {});
            all = false;
            continue;
        }
        const std::string local = folder.empty() ? std::string(last)
                                                 : fw::AddBackslash(folder, last);
        // SetAt stands on the left of && so that it runs even after an earlier entry has failed.
        all = list->SetAt(i, local) && all;
    }
    return all;
}

void ViewBase::RetrieveSelected()
{
    // No folder is given, so the site's setting decides whether the user is asked for names.
    RetrieveInto(std::nullopt);
}

// Works in two ways. With prompting, the remote names go out as they are, without a local list and
// with the prompt flag set. Otherwise the local names are made here, each file that exists already
// is settled with the user, and the session gets two lists in which equal positions belong
// together.
void ViewBase::RetrieveInto(const std::optional<std::string>& chosenFolder)
{
    FList* list = GetFileList();
    CFtpDoc* doc = GetDocument();
    std::unique_ptr<engine::ItemList> files;
    if (list == nullptr || doc == nullptr || !list->GetSelectedItems(nullptr, &files, true) ||
        !files)
        return;
    const engine::SiteSettings* settings = GetSettings();
    // A folder the user has just chosen overrides the site's prompt setting, so no second question
    // about the place follows.
    const bool prompt = !chosenFolder && settings != nullptr && settings->promptForFileName;
    engine::ItemList remote(files->GetCount());
    std::optional<engine::ItemList> local;
    if (prompt) {
        remote = std::move(*files);
    } else {
        // A copy is needed because BuildLocalNames overwrites the names in place, while the remote
        // names in `files` are still used below.
        engine::ItemList names(files->GetCount());
        for (int i = 0; i < files->GetCount(); ++i) {
            if (const std::string* name = files->GetAt(i))
                names.SetAt(i, *name);
        }
        BuildLocalNames(&names, chosenFolder ? *chosenFolder : fw::DownloadFolder());
        // A file left out (no local name for it, or one the user keeps) keeps its place
        // in neither list.
        local.emplace(files->GetCount());
        // Both skips come before the two Add calls, so the lists grow in step. With three files of
        // which the second is kept, the first and third stand at 0 and 1 in both lists.
        for (int i = 0; i < files->GetCount(); ++i) {
            const engine::ItemData* data = nullptr;
            const std::string* name = files->GetAt(i, &data);
            const std::string* path = names.GetAt(i);
            if (name == nullptr)
                continue;
            if (path == nullptr || path->empty()) {
                LogError(*doc, "No local name for " + *name);
                continue;
            }
            if (!MayReplaceLocalFile(*path))
                continue;
            remote.Add(*name, data != nullptr ? *data : engine::ItemData{});
            local->Add(*path);
        }
        // Everything was left out: leave before a dialog and a record are made, since nothing
        // would ever report on them.
        if (remote.GetCursor() == 0)
            return;
        // The lists were made with room for the whole selection and are cut to what was filled: 5
        // selected and 2 left out gives 3 entries in each.
        remote.Resize(remote.GetCursor());
        local->Resize(local->GetCursor());
    }
    // Made only after the last question to the user, so no earlier return has a record to clean
    // up.
    RequestContext* record = MakeTransferRequest(
        new TransferDlg(this, TransferDlg::kReceivingCaption), nullptr, nullptr, nullptr, false);
    const std::optional<std::string> shown = ShownFolder();
    Tag(record, doc->Session().Retrieve(std::move(remote), std::move(local), PathOrNull(shown),
                                        record->AsRequest(), prompt ? 1 : 0));
}

bool ViewBase::Retrieve(FetchSource* fetchSource, std::unique_ptr<engine::ItemList> remoteNames,
                        std::unique_ptr<engine::ItemList> localNames, int prompt)
{
    CFtpDoc* doc = GetDocument();
    // On this return the lists are destroyed with their pointers, as the caller has already given
    // them up.
    if (!remoteNames || doc == nullptr)
        return false;
    RequestContext* record = MakeTransferRequest(
        new TransferDlg(this, TransferDlg::kReceivingCaption), nullptr, nullptr, fetchSource,
        false);
    // Without local names the session gets no list at all, which is different from an empty one.
    std::optional<engine::ItemList> local;
    if (localNames)
        local = std::move(*localNames);
    const std::optional<std::string> shown = ShownFolder();
    const engine::CommBase::Queued queued = doc->Session().Retrieve(
        std::move(*remoteNames), std::move(local), PathOrNull(shown), record->AsRequest(), prompt);
    // A refused request takes back its own group, never another request's.
    if (!queued)
        doc->Session().RemoveGroup(queued.groupId);
    // Last, because Tag deletes the record of a refused request.
    return Tag(record, queued);
}

// Fetches one file by name whatever is selected in the list. No local name is worked out here, and
// MayReplaceLocalFile is not asked.
bool ViewBase::RetrieveFile(const std::string& name)
{
    CFtpDoc* doc = GetDocument();
    if (doc == nullptr)
        return false;
    RequestContext* record = MakeTransferRequest(
        new TransferDlg(this, TransferDlg::kReceivingCaption), nullptr, nullptr, nullptr, false);
    const std::optional<std::string> shown = ShownFolder();
    return Tag(record, doc->Session().Retrieve(engine::ItemList{name}, std::nullopt,
                                               PathOrNull(shown), record->AsRequest(), -1));
}

void ViewBase::RetrieveToFolder()
{
    ui::FileDialogRequest request;
    request.kind = ui::FileDialogRequest::Kind::Folder;
    request.parent = this;
    request.title = fw::LoadResString(ProgramModule(), kChooseFolder);
    const ui::FileDialogResult chosen = ui::FileDialogs().Run(request);
    // An empty path is refused along with a cancelled dialog: BuildLocalNames would take it as "no
    // folder" and give bare file names.
    if (!chosen.accepted || chosen.paths.empty() || chosen.paths.front().empty())
        return;
    RetrieveInto(chosen.paths.front());
}

// The order matters: the files are put on the session before the quit is. The quit is sent even
// when nothing was selected or the user kept every local file.
void ViewBase::RetrieveAndQuit()
{
    RetrieveSelected();
    if (CFtpDoc* doc = GetDocument())
        doc->Session().Quit(false);
}

void ViewBase::Refresh()
{
    CFtpDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    // The listing needs a record but no progress dialog, hence the plain request. Tag deletes it
    // if the session refuses the command.
    RequestContext* record = MakePlainRequest();
    Tag(record, doc->Session().List(nullptr, 0, record->AsRequest()));
}

// --- sending ------------------------------------------------------------------------------

bool ViewBase::IsLocalFolder(const std::string& path)
{
    struct stat info {};
    // stat follows symbolic links, so a link to a folder counts as a folder. For a directory, X_OK
    // is the right to reach the entries in it.
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode) &&
           ::access(path.c_str(), X_OK) == 0;
}

bool ViewBase::IsReadableFile(const std::string& path)
{
    struct stat info {};
    // Only regular files pass; a pipe or a device is turned away, as reading one might block or
    // never end.
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           ::access(path.c_str(), R_OK) == 0;
}

// Queues one group of files with its own progress dialog. The lists are taken over, and the return
// value says whether the group was queued, not whether the files arrived.
bool ViewBase::SendList(engine::ItemList localPaths, const std::string* remoteFolder, bool refresh)
{
    CFtpDoc* doc = GetDocument();
    if (doc == nullptr)
        return false;
    RequestContext* record = MakeTransferRequest(
        new TransferDlg(this, TransferDlg::kSendingCaption), nullptr, nullptr, nullptr, refresh);
    // The listing that follows a store carries the record too.
    record->carriers = refresh ? 2 : 1;
    // The carrier count is set before this call because the record is deleted at the report of its
    // last carrier. If it stayed at 1 with a refresh, the listing would report to a record already
    // gone.
    return Tag(record, doc->Session().Send(std::move(localPaths), remoteFolder, refresh,
                                           record->AsRequest()));
}

// The counterpart of SendList for whole folder trees. The session also needs the site's separator
// here, to build the remote paths below the target folder.
bool ViewBase::SendFolders(engine::ItemList localFolders, const std::string* remoteFolder,
                           bool refresh)
{
    CFtpDoc* doc = GetDocument();
    if (doc == nullptr)
        return false;
    RequestContext* record = MakeTransferRequest(
        new TransferDlg(this, TransferDlg::kSendingCaption), nullptr, nullptr, nullptr, refresh);
    // Counted as in SendList: one for the sending and one for the listing, if there is one.
    record->carriers = refresh ? 2 : 1;
    return Tag(record, doc->Session().SendTree(localFolders, remoteFolder, refresh, GetSeparator(),
                                               record->AsRequest()));
}

void ViewBase::SendFiles()
{
    std::vector<std::string> paths;
    if (!fw::PromptOpenFilePaths(&paths, "Select files for sending", {}, {}, nullptr))
        return;
    // Made with one slot for each path, which the loop then fills from the front.
    engine::ItemList list(static_cast<int>(paths.size()));
    for (const std::string& path : paths)
        list.Add(path);
    const std::optional<std::string> shown = ShownFolder();
    SendList(std::move(list), PathOrNull(shown), WantsHostRefresh());
}

// Sorts the dropped paths into files and folders and queues each kind as a group of its own. A
// null remoteFolder means the folder the list shows. Paths that are neither a readable file nor a
// folder that can be entered are passed over silently, and if no path is left the result is false.
bool ViewBase::UploadDroppedFiles(const std::vector<std::string>& paths,
                                  const std::string* remoteFolder, bool refresh)
{
    // Kept for the whole function, as remoteFolder may point into it until the last group is
    // queued.
    const std::optional<std::string> shown = ShownFolder();
    if (remoteFolder == nullptr)
        remoteFolder = PathOrNull(shown);
    // Before the first folder is shown there is no place on the server to put anything.
    if (paths.empty() || remoteFolder == nullptr)
        return false;
    // How the paths divide is not known yet, so each list has room for all of them and is cut down
    // afterwards.
    engine::ItemList files(static_cast<int>(paths.size()));
    engine::ItemList folders(static_cast<int>(paths.size()));
    for (const std::string& path : paths) {
        if (IsLocalFolder(path))
            folders.Add(path);
        else if (IsReadableFile(path))
            files.Add(path);
    }
    // The counts are kept in locals because both lists are moved from further down.
    const int fileCount = files.GetCursor();
    const int folderCount = folders.GetCursor();
    files.Resize(fileCount);
    folders.Resize(folderCount);
    // The files' group goes first, then the folders'.
    bool queued = false;
    if (fileCount > 0)
        queued = SendList(std::move(files), remoteFolder, refresh);
    // SendFolders stands before || so that it is called even when the files were queued. The
    // result is true if at least one of the two groups went in.
    if (folderCount > 0)
        queued = SendFolders(std::move(folders), remoteFolder, refresh) || queued;
    return queued;
}

// --- deleting -----------------------------------------------------------------------------

void ViewBase::DeleteSelected()
{
    FList* list = GetFileList();
    CFtpDoc* doc = GetDocument();
    std::unique_ptr<engine::ItemList> folders;
    std::unique_ptr<engine::ItemList> files;
    if (list == nullptr || doc == nullptr || !list->GetSelectedItems(&folders, &files, false))
        return;
    // Either list may be null when nothing of its kind is selected. Two folders and three files
    // make one question about 5 items.
    const int count = (folders ? folders->GetCount() : 0) + (files ? files->GetCount() : 0);
    if (count == 0 || !AskToRemove(count))
        return;
    const bool refresh = WantsHostRefresh();
    const std::optional<std::string> shown = ShownFolder();
    // The folder is listed once, after the last removal.
    if (folders) {
        // With files to come, the listing is left to their command below; asking for it here too
        // would list the folder twice, the first time with the files still in it.
        const bool listHere = refresh && !files;
        // Without a listing there is nothing to report to this pane: no record is made, the
        // command carries kNoRequest, and Tag has nothing to do.
        RequestContext* record = listHere ? MakePlainRequest() : nullptr;
        Tag(record, doc->Session().RemoveDirs(
                        std::move(*folders), PathOrNull(shown), listHere,
                        record != nullptr ? record->AsRequest() : engine::kNoRequest));
    }
    if (files) {
        // The files are the last removal whenever there are any, so the wish for a refresh alone
        // decides here.
        RequestContext* record = refresh ? MakePlainRequest() : nullptr;
        Tag(record, doc->Session().DeleteFiles(
                        std::move(*files), PathOrNull(shown), refresh,
                        record != nullptr ? record->AsRequest() : engine::kNoRequest));
    }
}

void ViewBase::RemoveCurrentFolder()
{
    DList* tree = GetTree();
    CFtpDoc* doc = GetDocument();
    if (tree == nullptr || doc == nullptr)
        return;
    // The tree's selection comes first, and the folder shown in the list stands in when nothing is
    // selected.
    const TreeItem item = tree->GetSelectedItem() != 0 ? tree->GetSelectedItem() : m_hCurrentItem;
    const FolderTree& store = tree->Store();
    const TreeItem root = tree->GetRootItem();
    // The root stands for the host and its child for the top folder. In host, "/", "pub" only
    // "pub" passes the test below: "/" has the root as its parent, and the root is the item
    // itself.
    const TreeItem parent = item != 0 ? store.Parent(item) : 0;
    // The host and its top folder are never removed.
    if (item == 0 || item == root || parent == 0 || parent == root)
        return;
    // Path and name are copied before the question and before ShowFolder moves the current folder,
    // so what is removed is what the user was asked about.
    std::string parentPath;
    if (!tree->GetPath(parent, parentPath) || parentPath.empty())
        return;
    // A trailing separator is cut off, so "pub/" becomes "pub". The size test keeps a name that is
    // nothing but the separator from becoming empty.
    std::string name = store.Text(item);
    if (name.size() > 1 && name.back() == GetSeparator())
        name.pop_back();
    if (!AskToRemove(1))
        return;
    // The removal happens from the folder above, which the list shows from now on.
    ShowFolder(parent, false);
    const bool refresh = WantsHostRefresh();
    RequestContext* record = refresh ? MakePlainRequest() : nullptr;
    // The removal names its parent folder explicitly and so does not depend on the folder the
    // session stands in.
    Tag(record,
        doc->Session().RemoveDirs(engine::ItemList{name}, &parentPath, refresh,
                                  record != nullptr ? record->AsRequest() : engine::kNoRequest));
}

}  // namespace zl::browser
