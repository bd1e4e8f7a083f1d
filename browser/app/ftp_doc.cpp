/*
 * Takes one site from its source to a live session. A site file, the New Site dialog or a URL
 * fills m_settings, CreateListingParser() then makes the parser for the host type, and
 * SiteChanged() can start the session, which logs on after the passwords have been fetched. That
 * order matters, because the session converts paths through the parser. A file URL takes another
 * road: its download gets a background window, which counts as running until RemoveTransfer() is
 * called for it.
 */
#include "browser/app/ftp_doc.h"

#include "browser/app/bk_trn_dlg.h"
#include "browser/app/ftp_class_id.h"
#include "browser/app/main_frame.h"
#include "browser/app/main_split.h"
#include "browser/app/ole_frame.h"
#include "browser/app/replace_question.h"
#include "browser/app/view_base.h"
#include "browser/listing/listing_parser_for_host.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "browser/ui/main_comm_log.h"
#include "browser/ui/new_site_dlg.h"
#include "browser/ui/transfer_dlg.h"
#include "browser/url/ftp_url.h"
#include "engine/item_details.h"
#include "framework/localfiles/local_paths.h"
#include "framework/registry/registry_key.h"
#include "platform/event/message_pump.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/message_box.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <charconv>

namespace zl::browser {

namespace {

// StartSession() tests this, so a document without a shown main window never connects.
bool MainWindowVisible()
{
    const QWidget* main = ui::AfxGetMainWnd();
    return main != nullptr && main->isVisible();
}

// Both kinds of slash separate, and trailing ones are dropped first: "/pub/docs/" gives "docs",
// "a\b.txt" gives "b.txt" and "//" gives an empty string, which the caller has to handle.
std::string LastComponent(const std::string& name)
{
    std::string_view text = name;
    while (!text.empty() && (text.back() == '/' || text.back() == '\\'))
        text.remove_suffix(1);
    const std::size_t slash = text.find_last_of("/\\");
    return std::string(slash == std::string_view::npos ? text : text.substr(slash + 1));
}

}  // namespace

CFtpDoc::CFtpDoc()
{
    SetStorageClassId(kFtpClassId);
    SetItemExtent(12000, 6000);
    OnCommandId(ui::ID_FILE_NEW, [this] { OnFileNew(); });
    RegisterCommands();
    AddPaneCommands();
    AddClipboardCommands();
}

CFtpDoc::~CFtpDoc()
{
    // The windows of running downloads go before the settings and parser they point at.
    for (const std::unique_ptr<BkTrnDlg>& window : m_transferWindows)
        window->Abandon();
    m_transfers.clear();
    m_transferWindows.clear();
    // The session may finish a call after this document has gone, so it is first cut off from the
    // view, the log and the parser, which it reaches through plain pointers.
    m_comm->SetNotify(nullptr);
    m_comm->SetLog(nullptr);
    m_comm->SetPathConversion(nullptr);
    engine::CommBase::Dispose(std::move(m_comm));
}

bool CFtpDoc::OnNewDocument()
{
    return COleBaseDoc::OnNewDocument();
}

void CFtpDoc::OnFileNew()
{
    std::unique_ptr<engine::SiteSettings> result;
    NewSiteDlg dialog(ui::AfxGetMainWnd(), &result);
    const int answer = dialog.DoModal();
    // The wizard answer is tested before the result, since that road does not use the dialog's
    // settings.
    if (answer == NewSiteDlg::kRunWizard) {
        RunWizard();
        return;
    }
    if (answer != ui::IDOK || !result)
        return;
    // Asked before m_settings is overwritten: a refusal here leaves the present site and its
    // session as they were.
    if (!SaveModified())
        return;
    m_settings = *result;
    CreateListingParser();
    SiteChanged(true);
}

// Unlike OnFileNew() this neither offers to save nor connects; OnStartDocument() starts the
// session. An answer other than OK, the wizard's included, counts as no item.
bool CFtpDoc::PromptNewItem(QWidget*)
{
    std::unique_ptr<engine::SiteSettings> result;
    NewSiteDlg dialog(ui::AfxGetMainWnd(), &result);
    if (dialog.DoModal() != ui::IDOK || !result)
        return false;
    m_settings = *result;
    CreateListingParser();
    SiteChanged(false);
    return true;
}

ViewBase* CFtpDoc::GetSplitter() const
{
    QWidget* main = ui::AfxGetMainWnd();
    if (auto* frame = dynamic_cast<COleFrame*>(main))
        return &frame->m_wndView;
    if (auto* frame = dynamic_cast<CMainFrame*>(main))
        return &frame->m_wndView;
    return nullptr;
}

CMainSplit* CFtpDoc::GetMainSplitter() const
{
    // While active in place the log belongs to the in-place frame, not to the main window; if that
    // frame is of another type, the main window is still tried.
    if (IsInPlaceActive()) {
        if (auto* frame = dynamic_cast<COleFrame*>(GetInPlaceFrame()))
            return &frame->m_wndSplitter;
    }
    if (auto* frame = dynamic_cast<CMainFrame*>(ui::AfxGetMainWnd()))
        return &frame->m_wndSplitter;
    return nullptr;
}

// Sheets can nest, so only the end of the outermost one makes the waiting parser: a depth going
// from 2 to 1 does nothing, from 1 to 0 it acts. Several host type changes meanwhile give one
// parser, for the last type set.
CFtpDoc::SheetScope::~SheetScope()
{
    if (--m_doc.m_nSheetDepth == 0 && m_doc.m_bParserPending)
        m_doc.CreateListingParser();
}

// While a sheet is open the old parser stays and only a flag is set, so on return the parser may
// not yet match m_settings.hostType. Without a parser there is nothing to keep, and one is made
// even then. Either way m_pParser is set afterwards.
void CFtpDoc::CreateListingParser()
{
    // A sheet or page may hold the parser: the new one is made once it has closed.
    if (m_nSheetDepth > 0 && m_pParser) {
        m_bParserPending = true;
        return;
    }
    m_bParserPending = false;
    // The session converts paths through the parser: it lets go of the old one first.
    m_comm->SetPathConversion(nullptr);
    // The assignment destroys the previous parser, so a pointer taken earlier from GetParser()
    // ends here.
    m_pParser = MakeListingParser(m_settings.hostType);
    m_comm->SetPathConversion(m_pParser.get());
    if (ViewBase* view = GetSplitter()) {
        if (DList* tree = view->GetTree())
            tree->SetSeparator(m_pParser->GetSeparator());
    }
}

void CFtpDoc::SetHostType(engine::HostType type)
{
    m_settings.hostType = type;
    CreateListingParser();
}

// The match is exact and case-sensitive: "VMS" gives Vms, while "vms" or an unknown name gives
// Unix. The type is never Auto afterwards, so a later Connect() passes false as its first
// argument.
void CFtpDoc::SetSystemName(std::string_view name)
{
    m_settings.hostType = name == "Windows_NT" ? engine::HostType::WindowsNT
                          : name == "VMS"      ? engine::HostType::Vms
                                               : engine::HostType::Unix;
    CreateListingParser();
}

// The window leaves the running list at once but stays owned by m_transferWindows until the timer
// fires. With m_reaper as the timer's context, the call is dropped if the document goes first.
void CFtpDoc::RemoveTransfer(BkTrnDlg* window)
{
    m_transfers.remove(window);
    // The window is inside one of its own calls now: it is deleted once they have returned.
    QTimer::singleShot(0, &m_reaper, [this] { DeleteEndedTransfers(); });
    if (m_bQuitWhenDone && m_transfers.empty())
        PostQuitMessage(0);
}

// Sweeps out each owned window that is no longer listed as running. When two downloads end close
// together, the first sweep may delete both and the second then finds nothing.
void CFtpDoc::DeleteEndedTransfers()
{
    std::erase_if(m_transferWindows, [this](const std::unique_ptr<BkTrnDlg>& window) {
        return std::find(m_transfers.begin(), m_transfers.end(), window.get()) == m_transfers.end();
    });
}

void CFtpDoc::GetItemURL(std::string& url)
{
    const std::string& user = m_settings.anonymous ? m_settings.anonymousUser : m_settings.userName;
    // The password never goes into the URL.
    url = "ftp://" + UrlEscape(user) + ":@" + m_settings.hostName + ":" +
          std::to_string(m_settings.port);
}

// Base data, settings and tree are read in the order they were written. The tree comes last and
// may be missing, because it is stored only when the site asks for it and the tree is visible.
void CFtpDoc::Serialize(CArchive& ar)
{
    COleBaseDoc::Serialize(ar);
    if (ar.IsStoring()) {
        m_settings.Serialize(ar);
        ViewBase* view = GetSplitter();
        DList* tree = view != nullptr ? view->GetTree() : nullptr;
        if (m_settings.saveDirectoryInfo && tree != nullptr && tree->isVisible())
            tree->Serialize(ar);
        // A file that holds a password is made readable by its owner only.
        SetNewFilePermissions(m_settings.ArchiveHoldsPassword() ? FilePermissions::ownerOnly
                                                                : FilePermissions::standard);
        return;
    }
    if (m_bLinkOnly != 0) {
        OpenURL(m_strItemURL);
        return;
    }
    // The previous site's passwords must never reach this site's host.
    m_settings.SetDefaults();
    m_settings.password = {};
    m_settings.firewallPassword = {};
    m_settings.Serialize(ar);
    m_settings.LoadOptions();
    // Made before the tree is read, since this also gives the tree the separator of the new host
    // type.
    CreateListingParser();
    ViewBase* view = GetSplitter();
    DList* tree = view != nullptr ? view->GetTree() : nullptr;
    // A file without its tree piece simply has no tree.
    if (m_settings.saveDirectoryInfo && tree != nullptr && tree->isVisible() && !ar.IsAtEnd()) {
        view->ClearTree();
        tree->Serialize(ar);
    }
    SiteChanged(true);
}

void CFtpDoc::SiteChanged(bool connect)
{
    ClearPathName();
    SetTitle({});
    SetModified(1);
    if (connect)
        StartSession();
}

void CFtpDoc::StartSession()
{
    // Nothing to connect to before a site is chosen.
    if (!MainWindowVisible() || !HasName())
        return;
    HookComboBar();
    ViewBase* view = GetSplitter();
    CMainSplit* split = GetMainSplitter();
    if (view != nullptr && view->GetTree() != nullptr && view->GetFileList() != nullptr) {
        view->GetTree()->SetFallbackSink(this);
        view->GetFileList()->SetFallbackSink(this);
    }
    m_comm->SetNotify(view);
    m_comm->SetLog(split != nullptr ? split->GetLog() : nullptr);
    // If a second start raises the serial from 4 to 5 while the first look-up is pending, the
    // answer for 4 no longer matches and is dropped. OnFileClose() raises the serial for the same
    // reason.
    const std::uint64_t serial = ++m_nSessionSerial;
    // The log-on starts once the remembered passwords are known, never with a guess.
    m_settings.FetchPasswords([this, serial] {
        if (serial == m_nSessionSerial)
            Connect();
    });
}

void CFtpDoc::Connect()
{
    m_comm->Connect(m_settings.hostType == engine::HostType::Auto, true, false, engine::kNoRequest);
}

// The order is the requested folder if the user agrees, then the site's, then the system's.
// OpenURL() comes here after SiteFromURL() has emptied the site's folder, so there a "No" leads to
// the system's.
std::string CFtpDoc::DownloadFolderFor(const std::optional<std::string>& requested) const
{
    if (requested && !requested->empty()) {
        // A folder named by the URL's writer is used only when the user agrees.
        const int answer = ui::AfxMessageBox("The address asks to save the file in\n" + *requested +
                                                 "\n\nDo you want to save it there?",
                                             ui::MB_YESNO | ui::MB_ICONQUESTION);
        if (answer == ui::IDYES)
            return *requested;
    }
    if (!m_settings.downloadFolder.empty())
        return m_settings.downloadFolder;
    return fw::DownloadFolder();
}

bool CFtpDoc::StartDownload(const std::string& file, const std::string& size, char type)
{
    (void)type;
    // Only the last component names the local file: "../../x/a.txt" is saved as "a.txt" in the
    // download folder. The names "." and ".." would mean a folder, so they are refused.
    const std::string name = LastComponent(file);
    if (name.empty() || name == "." || name == "..") {
        ui::AfxMessageBox("The address names no file to download.",
                          ui::MB_OK | ui::MB_ICONEXCLAMATION);
        return false;
    }
    std::string folder = m_settings.downloadFolder;
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    const std::string local = folder + name;
    if (!MayReplaceLocalFile(local))
        return false;

    auto details = std::make_shared<engine::ItemDetails>();
    details->sizeText = size;
    // Parsing stops at the first character that is no digit: "1024" gives 1024, "12k" gives 12,
    // and an empty or overflowing text leaves 0. The text itself is kept in sizeText.
    std::int64_t bytes = 0;
    std::from_chars(size.data(), size.data() + size.size(), bytes);
    details->size = bytes;
    engine::ItemList remote(1);
    engine::ItemList localNames(1);
    remote.SetAt(0, file, details);
    localNames.SetAt(0, local, details);

    CreateListingParser();
    auto window = std::make_unique<BkTrnDlg>(ui::AfxGetMainWnd(), TransferDlg::kReceivingCaption,
                                             m_settings, *m_pParser, this);
    BkTrnDlg* raw = window.get();
    if (!raw->Create())
        return false;
    // The window enters both lists before the transfer starts, so that RemoveTransfer() finds it
    // however early it ends. A window whose Create() failed is in neither and is destroyed on
    // return.
    m_transferWindows.push_back(std::move(window));
    m_transfers.push_back(raw);
    raw->StartRetrieve(std::move(remote), std::move(localNames), 0);
    return true;
}

// Starts from defaults and stored options, so a field the URL leaves out does not keep the
// previous site's value. Text that is no FTP URL becomes the host name as a whole. Un-escaping
// touches the user and password only; the other fields are taken as parsed.
FtpUrl CFtpDoc::SiteFromURL(std::string_view url, bool unescape)
{
    m_settings.SetDefaults();
    m_settings.LoadOptions();
    m_settings.password = {};
    m_settings.downloadFolder.clear();
    const FtpUrl parts = ParseFtpUrl(url);
    if (parts.kind == FtpUrlKind::NotFtp) {
        m_settings.hostName = std::string(url);
        return parts;
    }
    const auto text = [unescape](const std::string& field) {
        return unescape ? UrlUnescape(field) : field;
    };
    if (parts.host)
        m_settings.hostName = *parts.host;
    if (parts.user)
        m_settings.userName = text(*parts.user);
    if (parts.anonymous)
        m_settings.anonymous = *parts.anonymous;
    if (parts.password)
        m_settings.password.Give(text(*parts.password));
    if (parts.port)
        m_settings.port = *parts.port;
    if (parts.folder)
        m_settings.initialFolder = *parts.folder;
    return parts;
}

bool CFtpDoc::OpenURL(std::string_view url, bool commandLine)
{
    const FtpUrl parts = SiteFromURL(url, true);
    if (parts.kind == FtpUrlKind::File) {
        // Only type 'a' selects ASCII; a missing type counts as 'i' and, like any other letter,
        // gives binary.
        m_settings.transferType = parts.type.value_or('i') == 'a'
                                      ? engine::SitePart::transferAscii
                                      : engine::SitePart::transferBinary;
        // Only a download the command line asked for ends the program when it is done.
        if (commandLine)
            m_bQuitWhenDone = true;
        // StartDownload() reads the folder from the settings, so it is set first.
        m_settings.downloadFolder = DownloadFolderFor(parts.requestedLocalFolder);
        // When nothing started and nothing else runs, no window is left to call RemoveTransfer(),
        // so the quit is posted here. If other downloads still run, the last of them posts it.
        if (!StartDownload(parts.file.value_or(""), parts.size.value_or(""),
                           parts.type.value_or('i')) &&
            m_transfers.empty() && commandLine)
            PostQuitMessage(0);
        return true;
    }
    CreateListingParser();
    SiteChanged(true);
    return true;
}

}  // namespace zl::browser
