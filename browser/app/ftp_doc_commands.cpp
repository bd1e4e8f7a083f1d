// The site document's commands: each handler with the rule that enables it.

#include "browser/app/command_ids.h"
#include "browser/app/ftp_doc.h"
#include "browser/app/view_base.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "browser/ui/dir_name_dlg.h"
#include "browser/ui/firewall_page.h"
#include "browser/ui/general_options_page.h"
#include "browser/ui/site_general_page.h"
#include "browser/ui/site_transfer_page.h"
#include "browser/ui/system_command_dlg.h"
#include "browser/url/ftp_url.h"
#include "engine/item_list.h"
#include "framework/bars/toolbars_page.h"
#include "framework/odlist/list_view_codes.h"
#include "framework/propsht/prop_sheet.h"
#include "framework/resource/res_string.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/message_box.h"

#include <QAction>
#include <QMenuBar>

namespace zl::browser {

namespace {

constexpr unsigned IDS_OPTIONS_CAPTION = 1017;
constexpr unsigned IDS_SITE_CAPTION = 1018;
constexpr unsigned IDS_CRITICAL_CHANGE = 1020;

// The Site page, whose edited copy tells what the user changed, apart from anything a log-on
// prompt writes into the site meanwhile.
class SitePropertiesPage : public SiteGeneralPage {
public:
    using SiteGeneralPage::SiteGeneralPage;
    [[nodiscard]] const engine::SiteSettings& Edited() const { return m_copy; }
};

}  // namespace

// Names and passwords are compared exactly, so a change of case counts. Only the login in use
// matters: on an anonymous site a new userName is not critical, while a new anonymousPassword is.
bool IsCriticalSiteChange(const engine::SiteSettings& before, const engine::SiteSettings& after)
{
    if (before.anonymous != after.anonymous || before.hostName != after.hostName ||
        before.hostType != after.hostType || before.port != after.port)
        return true;
    // The anonymous flags are equal by now, so testing one of them picks the login for both sides.
    if (after.anonymous)
        return before.anonymousUser != after.anonymousUser ||
               before.anonymousPassword != after.anonymousPassword;
    return before.userName != after.userName || before.password.text != after.password.text;
}

namespace {

// Null when the main window is missing or is no QMainWindow; SetMenuChecks() then does nothing.
QMenuBar* MainMenuBar()
{
    auto* frame = qobject_cast<QMainWindow*>(ui::AfxGetMainWnd());
    return frame != nullptr ? frame->menuBar() : nullptr;
}

// The search goes down through the submenus as well. Actions with command id 0 carry no command
// and are skipped, so the callback never sees that id.
void SetMenuChecks(QMenuBar* menu, const std::function<void(unsigned id, QAction* action)>& set)
{
    if (menu == nullptr)
        menu = MainMenuBar();
    if (menu == nullptr)
        return;
    for (QAction* action : menu->findChildren<QAction*>()) {
        if (const unsigned id = ui::CommandIdOf(action); id != 0)
            set(id, action);
    }
}

}  // namespace

// The owner-draw bit is tested first because the Details command sets that bit and not LVS_REPORT.
// Judged by its two low bits alone, such a list could pass for one of the icon modes. The last
// case is the large-icon mode, the one value left.
unsigned ViewModeCommand(unsigned style)
{
    if ((style & fw::LVS_OWNERDRAWFIXED) != 0 || (style & 3) == fw::LVS_REPORT)
        return ID_VIEW_DETAILS;
    switch (style & 3) {
    case fw::LVS_SMALLICON: return ID_VIEW_SMALL_ICONS;
    case fw::LVS_LIST: return ID_VIEW_LIST;
    default: return ID_VIEW_LARGE_ICONS;
    }
}

// Gives the commands their handlers and, where needed, the rule that enables them. ID_OPTIONS has
// no rule here because options can be edited without a site. Handlers that need a list, a view or
// a selection test for it themselves, whatever the menu shows.
void CFtpDoc::RegisterCommands()
{
    using namespace ui;
    const auto site = [this](CmdUI& ui) { ui.Enable(HasName()); };

    OnCommandId(ID_FILE_CLOSE, [this] { OnFileClose(); });
    for (unsigned id : {ID_FILE_CLOSE, ID_SAVE_TO_WAYFILE, ID_SITE_PROPERTIES, ID_EDIT_SELECT_ALL,
                        ID_INVERT_SELECTION, ID_EDIT_FIND, ID_EDIT_REPEAT, ID_CHANGE_FOLDER,
                        ID_FILES_NEW_FOLDER, ID_SYSTEM_COMMAND})
        OnUpdateCommandUI(id, site);
    // Saving is for a site: an empty window has nothing to write.
    for (unsigned id : {ID_FILE_SAVE, ID_FILE_SAVE_AS}) {
        // An embedded document is stored by its container, so saving it to a file of its own is
        // not offered.
        OnUpdateCommandUI(id, [this](CmdUI& ui) { ui.Enable(HasName() && !IsEmbedded()); });
    }
    OnCommandId(ID_SAVE_TO_WAYFILE, [this] { OnFileSaveToWayfile(); });
    OnCommandId(ID_SITE_PROPERTIES, [this] { OnSiteProperties(); });
    OnCommandId(ID_OPTIONS, [this] { OnOptions(); });
    OnCommandId(ID_EDIT_SELECT_ALL, [this] { OnSelectAll(false); });
    OnCommandId(ID_INVERT_SELECTION, [this] { OnSelectAll(true); });
    OnCommandId(ID_EDIT_FIND, [this] { OnFind(); });
    OnCommandId(ID_EDIT_REPEAT, [this] { OnFindNext(); });

    // Each command is paired with the style handed to SetView(). ViewModeCommand() is the way back
    // from style to command, so a new mode needs an entry in both.
    const std::pair<unsigned, unsigned> modes[] = {
        {ID_VIEW_LARGE_ICONS, fw::LVS_ICON},
        {ID_VIEW_SMALL_ICONS, fw::LVS_SMALLICON},
        {ID_VIEW_LIST, fw::LVS_LIST},
        {ID_VIEW_DETAILS, fw::LVS_OWNERDRAWFIXED},
    };
    // Copied into the lambdas: clang 14 cannot capture a structured binding.
    for (const auto& [id, mode] : modes) {
        OnCommandId(id, [this, mode = mode] {
            if (FList* list = FileList()) {
                list->SetView(mode);
                UpdateViewModeChecks(nullptr);
            }
        });
        // ViewModeCommand() returns a single id, so at most one of the four marks is on; without a
        // file list none is.
        OnUpdateCommandUI(id, [this, id = id](CmdUI& ui) {
            const FList* list = FileList();
            ui.SetRadio(list != nullptr && ViewModeCommand(list->GetStyle()) == id);
        });
    }
    const std::pair<unsigned, int> sorts[] = {
        {ID_VIEW_BY_NAME, FList::kName},
        {ID_VIEW_BY_TYPE, FList::kType},
        {ID_VIEW_BY_SIZE, FList::kSize},
        {ID_VIEW_BY_DATE, FList::kInformation},
    };
    for (const auto& [id, column] : sorts) {
        OnCommandId(id, [this, column = column] {
            if (FList* list = FileList())
                list->SortByColumn(column);
        });
    }
    OnCommandId(ID_VIEW_AUTO_ARRANGE, [this] {
        if (FList* list = FileList()) {
            const bool on = (list->GetStyle() & fw::LVS_AUTOARRANGE) != 0;
            // The first argument is the style to remove and the second the style to add: when the
            // bit is on the call is (LVS_AUTOARRANGE, 0), when off (0, LVS_AUTOARRANGE).
            list->ModifyStyle(on ? fw::LVS_AUTOARRANGE : 0, on ? 0 : fw::LVS_AUTOARRANGE);
            UpdateAutoArrangeCheck(nullptr);
        }
    });

    OnCommandId(ID_CHANGE_FOLDER, [this] { OnChangeFolder(); });
    OnCommandId(ID_FILES_NEW_FOLDER, [this] { OnNewFolder(); });
    OnCommandId(ID_SYSTEM_COMMAND, [this] { OnSystemCommand(); });
    OnCommandId(ID_STOP, [this] { m_comm->CancelCurrent(); });
    // Anything the engine runs can be stopped: a log-on, a listing or a transfer.
    OnUpdateCommandUI(
        ID_STOP, [this](CmdUI& ui) { ui.Enable(HasName() && m_comm->GetCurrent() != nullptr); });
    OnCommandId(ID_UP_ONE_LEVEL, [this] { OnUpOneLevel(); });
    OnCommandId(ID_FILES_PROPERTIES, [this] {
        ViewBase* view = GetSplitter();
        // Nothing selected means nothing to show, so the sheet scope is not even entered.
        if (view == nullptr || !HasName() || SelectedCount() == 0)
            return;
        // The pages hold the parser: a host type the server reports meanwhile waits.
        const SheetScope scope(*this);
        view->ShowProperties(ViewBase::PropertiesOf::ListSelection);
    });
    OnUpdateCommandUI(ID_FILES_PROPERTIES,
                      [this](CmdUI& ui) { ui.Enable(HasName() && SelectedCount() > 0); });
}

// A window without a file list counts as having nothing selected, which also disables Properties.
int CFtpDoc::SelectedCount() const
{
    const FList* list = FileList();
    return list != nullptr ? list->GetSelectedCount() : 0;
}

// Null when the main window is of neither known frame type or its view has no list, so callers
// test the result.
FList* CFtpDoc::FileList() const
{
    ViewBase* view = GetSplitter();
    return view != nullptr ? view->GetFileList() : nullptr;
}

void CFtpDoc::UpdateViewModeChecks(QMenuBar* menu) const
{
    const FList* list = FileList();
    // Without a list the current command is 0, which matches no action, and the marks are cleared.
    const unsigned current = list != nullptr ? ViewModeCommand(list->GetStyle()) : 0;
    SetMenuChecks(menu, [current](unsigned id, QAction* action) {
        // The view-mode ids must stay one unbroken range from large icons to details: any other
        // command numbered between them would be given a radio mark too.
        if (id >= ID_VIEW_LARGE_ICONS && id <= ID_VIEW_DETAILS) {
            ui::ActionCmdUI ui(action);
            ui.SetRadio(id == current);
        }
    });
}

void CFtpDoc::UpdateAutoArrangeCheck(QMenuBar* menu) const
{
    const FList* list = FileList();
    const bool on = list != nullptr && (list->GetStyle() & fw::LVS_AUTOARRANGE) != 0;
    SetMenuChecks(menu, [on](unsigned id, QAction* action) {
        if (id == ID_VIEW_AUTO_ARRANGE) {
            ui::ActionCmdUI ui(action);
            ui.SetCheck(on ? 1 : 0);
        }
    });
}

void CFtpDoc::UpdateViewMenuChecks(QMenuBar* menu) const
{
    UpdateViewModeChecks(menu);
    UpdateAutoArrangeCheck(menu);
}

// Both questions come before anything changes, so a refusal leaves the site open and connected.
// Only this document's own session is stopped; the background download windows in m_transfers are
// not touched.
void CFtpDoc::OnFileClose()
{
    if (m_comm->IsFileTransferRunning() &&
        ui::AfxMessageBox("A transfer is running. Do you want to stop it and close the site?",
                          ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
        return;
    if (!SaveModified())
        return;
    // The session goes first: nothing queued may reach the host with the reset settings.
    ++m_nSessionSerial;
    m_comm->CancelCurrent();
    // Quit is sent only when there is a connection or a command is still under way after the
    // cancel, as in the middle of a log-on.
    if (m_comm->IsConnected() || m_comm->GetCurrent() != nullptr)
        m_comm->Quit(true);
    m_settings.SetDefaults();
    m_settings.LoadOptions();
    ClearPathName();
    SetTitle({});
    // Comes after the settings were reset, so the emptied document does not count as changed and
    // the next SaveModified() has no reason to ask about it.
    SetModified(0);
    if (ViewBase* view = GetSplitter())
        view->ClearTree();
}

// Any change marks the site modified, but only a critical one leads to the question about
// connecting again. A new initial folder, for example, is kept without touching the session.
void CFtpDoc::OnSiteProperties()
{
    if (!HasName())
        return;
    // Copied before the sheet opens, because the page is given m_settings itself to edit.
    const engine::SiteSettings before = m_settings;
    // Declared before the sheet and its page, so it is destroyed after them: a parser that had to
    // wait is made only when neither exists any more.
    const SheetScope scope(*this);
    fw::CPropSheet sheet(IDS_SITE_CAPTION, ui::AfxGetMainWnd());
    SitePropertiesPage page(&m_settings);
    sheet.AddPage(&page);
    sheet.DoModal();
    if (!sheet.IsChanged())
        return;
    SetModified(2);
    QWidget* main = ui::AfxGetMainWnd();
    // Compared with the page's copy and not with m_settings: a password that a log-on prompt
    // stored while the sheet was open would otherwise look like the user's edit.
    if (main == nullptr || !main->isVisible() || !IsCriticalSiteChange(before, page.Edited()))
        return;
    // A "No" keeps the running session as it is; the edited settings stay and serve the next
    // start.
    if (ui::AfxMessageBox(fw::LoadResString(zl::ProgramModule(), IDS_CRITICAL_CHANGE),
                          ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
        return;
    // The folders in the tree came from the old host or login, so they go before the new session
    // fills it.
    if (ViewBase* view = GetSplitter())
        view->ClearTree();
    StartSession();
}

void CFtpDoc::OnOptions()
{
    // The pages start from the stored options, not from what this document loaded earlier.
    m_settings.LoadOptions();
    const SheetScope scope(*this);
    fw::CPropSheet sheet(IDS_OPTIONS_CAPTION, ui::AfxGetMainWnd());
    // The site's page exists only when there is a site; the null pointer later tells that no site
    // settings could have been edited.
    std::unique_ptr<SiteTransferPage> sitePage;
    if (HasName()) {
        sitePage = std::make_unique<SiteTransferPage>(&m_settings);
        sheet.AddPage(sitePage.get());
    }
    FirewallPage firewall(&m_settings);
    GeneralOptionsPage general(&m_settings);
    fw::ToolbarsPage toolbars(GetToolBarArray());
    sheet.AddPage(&firewall);
    sheet.AddPage(&general);
    sheet.AddPage(&toolbars);
    // What the Site page edits is the site's: only it makes the site modified.
    const engine::SiteSettings before = m_settings;
    sheet.DoModal();
    if (!sheet.IsChanged())
        return;
    // The casts limit the comparison to the site part. If only a firewall field was edited, the
    // two parts are equal and the site stays unmodified, yet the options are still saved below.
    if (sitePage && !(static_cast<const engine::SitePart&>(before) ==
                      static_cast<const engine::SitePart&>(m_settings)))
        SetModified(2);
    m_settings.SaveOptions();
}

void CFtpDoc::OnSelectAll(bool invert)
{
    FList* list = FileList();
    if (list == nullptr)
        return;
    if (invert)
        list->InvertSelection();
    else
        list->SelectAll();
    list->setFocus();
}

void CFtpDoc::OnChangeFolder()
{
    ViewBase* view = GetSplitter();
    if (!HasName() || view == nullptr)
        return;
    std::string name;
    DirNameDlg dialog(view, true, &name);
    // An empty name is treated like Cancel, so no request reaches the session; the two commands
    // that follow do the same.
    if (dialog.DoModal() != ui::IDOK || name.empty())
        return;
    m_comm->ChangeDir(&name, 0);
}

void CFtpDoc::OnNewFolder()
{
    ViewBase* view = GetSplitter();
    if (!HasName() || view == nullptr)
        return;
    std::string name;
    DirNameDlg dialog(view, false, &name);
    if (dialog.DoModal() != ui::IDOK || name.empty())
        return;
    // In the folder shown; a typed path makes each missing folder along it.
    const std::optional<std::string> shown = view->ShownFolder();
    // The pointer refers into the local copy of the shown folder, so that copy has to live until
    // the call returns. With no folder shown, null is passed.
    m_comm->MakeDirPath(name, shown ? &*shown : nullptr, view->WantsHostRefresh(),
                        engine::kNoRequest);
}

// The text goes to the session as typed, without any check or change here.
void CFtpDoc::OnSystemCommand()
{
    ViewBase* view = GetSplitter();
    if (!HasName() || view == nullptr)
        return;
    std::string text;
    SystemCommandDlg dialog(view, &text);
    if (dialog.DoModal() != ui::IDOK || text.empty())
        return;
    m_comm->Site(text, true, engine::kNoRequest);
}

void CFtpDoc::OnUpOneLevel()
{
    ViewBase* view = GetSplitter();
    DList* tree = view != nullptr ? view->GetTree() : nullptr;
    // A tree can be there only if the view is, so testing the tree covers both. Item 0 means that
    // no folder is current, and there is then no parent to show.
    if (tree == nullptr || view->CurrentItem() == 0)
        return;
    view->ShowFolder(tree->Store().Parent(view->CurrentItem()), true);
}

}  // namespace zl::browser
