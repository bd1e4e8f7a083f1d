#pragma once

// ViewBase: the splitter that holds a site window's folder tree (left) and file list (right),
// and the window side of the site's FTP session: it is the session's notify sink, turns its
// reports into tree, list, status and progress updates, owns the request records that window
// requests carry through the session, and turns tree selections into changes of folder.

#include "browser/app/request_context.h"
#include "browser/app/split_share.h"
#include "browser/listing/mode_change_queue.h"
#include "browser/tree/folder_tree.h"
#include "engine/comm_notify.h"
#include "engine/commbase.h"
#include "framework/frames/margin_splitter_wnd.h"
#include "platform/ui/controls/window.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zl::browser {

class CFtpDoc;
class DList;
class FList;
struct NMTREEVIEW;

class ViewBase : public fw::CMarginSplitterWnd,
                 public ui::Window,
                 public engine::CommNotify,
                 public RetrieveSink,
                 public ModeChangeQueue {
    Q_OBJECT
public:
    // The tree column's share of the width when the profile has none, in percent.
    static constexpr int kDefaultXSplit = 30;
    // The keyboard's selection delay without settings, in milliseconds.
    static constexpr int kDefaultKeyboardDelay = 500;

    explicit ViewBase(QWidget* parent = nullptr);
    ~ViewBase() override;

    // The session's reports.
    void SetStatus(engine::SessionStatus state, int value) override;
    [[nodiscard]] engine::SessionStatus GetStatusState() override;
    void OnShowFolder(const std::string* folder) override;
    void OnFolderFailed(const char* path) override;
    void OnConnectState(bool connected, const std::string* host) override;
    void OnTransferState(bool begin, int index, const char* localName, const char* remoteName,
                         std::int64_t size, engine::Request request) override;
    [[nodiscard]] bool OnProgress(std::int64_t total, std::int64_t done, engine::Request request,
                                  const char* localName, const char* remoteName) override;
    void SetSystemType(engine::HostType type) override;
    void SetSystemName(const char* word) override;
    void OnListingData(const char* buffer, int length, std::uint32_t flags,
                       engine::Request request) override;
    void FreeRequest(bool failed, engine::Request request) override;
    void OnConnectionClosed(const std::string* host) override;
    [[nodiscard]] engine::SiteSettings* GetSettings() override;
    void OnGroupLeft(int groupId, bool failed) override;

    // As the window is destroyed: the cached listings go and the tree's share is kept. Once;
    // the destructor does it when the frame did not.
    void OnDestroy();

    // Shows the cached folder of `item` in the file list (the root shows its first child).
    void ShowFolder(TreeItem item, bool followSelection);
    // Deletes every tree item with its cached listing, and forgets the records' folders.
    void ClearTree();
    // The tree's notifications, from its view.
    bool OnTreeNotify(ui::NMHDR& header, std::intptr_t* result);
    bool OnNotify(ui::NMHDR& header, std::intptr_t* result) override;

    // --- what the user does with the panes ---------------------------------------------------
    // The selected files into the download folder (or where the user says, when prompting).
    void RetrieveSelected();
    // The drag-out data source's retrieve; false when it was not queued.
    bool Retrieve(FetchSource* fetchSource, std::unique_ptr<engine::ItemList> remoteNames,
                  std::unique_ptr<engine::ItemList> localNames, int prompt) override;
    // Lists the session's current folder again.
    void Refresh();
    // The user chooses local files, which are sent into the shown folder.
    void SendFiles();
    // Sends the plain files of `paths`, then their folders (each with its plain files), into
    // `remoteFolder` (null: the shown folder). False when nothing was queued.
    bool UploadDroppedFiles(const std::vector<std::string>& paths, const std::string* remoteFolder,
                            bool refresh);
    bool SendList(engine::ItemList localPaths, const std::string* remoteFolder, bool refresh);
    bool SendFolders(engine::ItemList localFolders, const std::string* remoteFolder, bool refresh);
    // The selected files and folders, once the user agrees.
    void DeleteSelected();
    // The folder chosen in the tree, once the user agrees; never the host or its top folder.
    void RemoveCurrentFolder();
    void OnRemoveFolder() { RemoveCurrentFolder(); }
    // Each name becomes `folder` and the name's last component, without its data; false when
    // a name leaves no usable local name (its slot then holds an empty name).
    static bool BuildLocalNames(engine::ItemList* list, std::string_view folder);
    // A folder that could be the working folder, a regular file that can be read: tested
    // without opening anything (a pipe would block) and without changing the working folder.
    static bool IsLocalFolder(const std::string& path);
    static bool IsReadableFile(const std::string& path);
    bool RetrieveFile(const std::string& name);
    // The selected files into a folder the user chooses.
    void RetrieveToFolder();
    void RetrieveAndQuit();

    bool OnContextMenu(QWidget* clicked, QPoint screenPos) override;
    // The file list's menu ("Files" with a selection, else "LView"); (-1, -1) places it at the
    // focused item.
    void ShowListMenu(QPoint screenPos);
    // The tree has no context menu.
    void ShowTreeMenu(QPoint) {}
    bool OnListNotify(ui::NMHDR& header, std::intptr_t* result);
    // The selected files dragged out to another program, fetched once it asks for them.
    void BeginDragOut();
    // The File Properties sheet (the document's Properties command): of the selected items of
    // the file list, or of the folder selected in the tree. Nothing without a site, a parser
    // or a selection.
    enum class PropertiesOf { ListSelection, TreeSelection };
    void ShowProperties(PropertiesOf source);
    // The permissions page's changes: one SITE CHMOD each, one group, each recorded in the
    // cached listing once the server has accepted it.
    [[nodiscard]] bool QueueModeChanges(const std::string& folder,
                                        const std::vector<ModeChange>& changes) override;

    [[nodiscard]] bool WantsHostRefresh();
    [[nodiscard]] bool WantsAutoRefresh();
    void EndOfTransferActions();

    // The site document of the application's main window.
    [[nodiscard]] CFtpDoc* GetDocument() const;
    [[nodiscard]] DList* GetTree() const;
    [[nodiscard]] FList* GetFileList() const;
    [[nodiscard]] char GetSeparator() const;
    [[nodiscard]] TreeItem CurrentItem() const { return m_hCurrentItem; }
    // The remote path of the folder the list shows; none before the first folder is shown.
    [[nodiscard]] std::optional<std::string> ShownFolder() const;

    // The request records; the pane owns each until the last report of the commands that
    // carry it. Null when no record can be made.
    RequestContext* MakeTransferRequest(TransferDlg* dialog, engine::ItemList* remoteNames,
                                        engine::ItemList* localNames, FetchSource* fetchSource,
                                        bool refreshAfter);
    RequestContext* MakeFolderRequest(FolderNode* folder);
    RequestContext* MakePlainRequest();
    RequestContext* MakeModeChangeRequest(const std::string& folder, const ModeChange& change);
    // The live record of `request`, or null (a request of another kind, or one already freed).
    [[nodiscard]] RequestContext* FindRequest(engine::Request request) const;

protected:
    void OnSize(int cx, int cy) override;

private:
    void RetrieveInto(const std::optional<std::string>& folder);
    // The record goes with the group when it was queued, and is freed when it was not.
    bool Tag(RequestContext* record, const engine::CommBase::Queued& queued);
    void OnTreeKey(const ui::NMHDR& header, std::intptr_t* result);
    void OnTreeDrop(const ui::NMHDR& header, std::intptr_t* result);
    void OnListDrop(const ui::NMHDR& header, std::intptr_t* result);
    void OnListDoubleClick();
    RequestContext* AddRequest(std::unique_ptr<RequestContext> record);
    void DeleteRequest(RequestContext* record);
    void ClearFileList();
    // The selection's lists for ShowProperties; false when nothing is selected.
    bool SelectedForProperties(PropertiesOf source, std::unique_ptr<engine::ItemList>& folders,
                               std::unique_ptr<engine::ItemList>& files, std::string& folder);
    void ShowMessage(std::string_view text);
    void OnSelectionChanged(const NMTREEVIEW& change);

    TreeItem m_hCurrentItem = 0;
    bool m_bFollowSelection = true;
    SplitShare m_share;
    // Grows with each ShowFolder and each change of the tree, so that a fill that pumps
    // messages can tell that what it walks has been replaced.
    std::uint64_t m_nShowSerial = 0;
    bool m_bAskingReconnect = false;
    bool m_bDestroyed = false;
    std::map<RequestContext*, std::unique_ptr<RequestContext>> m_requests;
};

}  // namespace zl::browser
