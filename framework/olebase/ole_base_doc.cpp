/*
 * Carries a document through its file header, its title, its start and stop, its saving and its
 * status display. The derived document's hooks supply name, URL and description, and they are
 * asked again at each store and each titling. The main window is looked up afresh at each use,
 * since it can be a main frame, an in-place frame or absent, so the helpers test for null.
 * m_bStarted pairs OnStartDocument with OnStopDocument, while m_bContentChanged and m_bAskToSave
 * decide whether SaveModified can save without the base's question.
 */
#include "framework/olebase/ole_base_doc.h"

#include "framework/bars/tool_bar_array.h"
#include "framework/bars/ws_status_bar.h"
#include "framework/frames/base_frame.h"
#include "framework/localfiles/local_file_name.h"
#include "framework/notify/summary_wnd.h"
#include "framework/olebase/ole_base_frame.h"
#include "framework/olebase/ole_base_srvr_item.h"
#include "framework/resource/format_res_string.h"
#include "framework/resource/res_string.h"
#include "framework/resource/resource_library.h"
#include "framework/runtime/is_derived_from_class.h"
#include "platform/archive/archive.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/ole_container.h"
#include "platform/ui/docview/ole_exception.h"
#include "platform/ui/docview/splitter_wnd.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"

#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <cctype>

namespace zl::fw {

using zl::ui::AfxGetMainWnd;

namespace {

// Tells ShowStatus to leave the text alone. An empty string cannot do this, because it clears the
// text.
constexpr char kKeepText[] = "\x01";

// The name of the folder that holds `path`: the part before the last "/", and of that the
// part after its own last "/"; the root is "/". "" for a path without a folder.
std::string FolderLabel(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return {};
    if (slash == 0)
        return "/";
    const std::string folder = path.substr(0, slash);
    const std::size_t parent = folder.rfind('/');
    // "/home/sites/a.ftp" gives the folder "/home/sites" and so "sites"; "sites/a.ftp" has no
    // second slash, so the folder "sites" is the label as it stands.
    return parent == std::string::npos ? folder : folder.substr(parent + 1);
}

// Null when there is no main window or it is of another class, such as the in-place frame; callers
// must test it.
CBaseFrame* MainFrame()
{
    return qobject_cast<CBaseFrame*>(AfxGetMainWnd());
}

// A string of the archive whose length byte has been read already (below 255).
std::string ReadShortString(CArchive& ar, std::uint8_t length)
{
    std::string text;
    for (std::uint8_t i = 0; i < length; ++i) {
        std::uint8_t ch = 0;
        ar >> ch;
        text += static_cast<char>(ch);
    }
    return text;
}

// Posts a command to the main window, as a posted WM_COMMAND.
void PostCommandToMainWnd(unsigned id)
{
    QPointer<QWidget> main = AfxGetMainWnd();
    if (!main)
        return;
    // The zero timer runs the command from the event loop, after the present call has returned.
    // With the main window as its context, it does not fire once that window is gone.
    QTimer::singleShot(0, main, [main, id] {
        if (auto* frame = qobject_cast<zl::ui::CFrameWnd*>(main.data()))
            frame->RouteCommand(id);
        else if (zl::ui::AfxGetApp() != nullptr)
            zl::ui::AfxGetApp()->ExecuteCommand(id);
    });
}

}  // namespace

COleBaseDoc::COleBaseDoc()
{
    EnableCompoundFile(true);
    for (unsigned id : {zl::ui::ID_FILE_NEW, zl::ui::ID_FILE_OPEN, zl::ui::ID_FILE_SAVE,
                        zl::ui::ID_FILE_SAVE_AS}) {
        // New, Open, Save and Save As are greyed while a container holds the document, because the
        // container then does the storing.
        OnUpdateCommandUI(id, [this](zl::ui::CmdUI& ui) { ui.Enable(!IsEmbedded()); });
    }
    OnCommandId(zl::ui::ID_VIEW_TOOLBAR, [this] {
        if (CToolBarArray* bars = GetToolBarArray())
            bars->ShowActiveBars(-1);
    });
    OnUpdateCommandUI(zl::ui::ID_VIEW_TOOLBAR, [this](zl::ui::CmdUI& ui) {
        CToolBarArray* bars = GetToolBarArray();
        ui.SetCheck(bars != nullptr && bars->AreBarsVisible() ? 1 : 0);
    });
    OnCommandId(zl::ui::ID_FILE_SEND_MAIL, [this] { OnFileSendMail(); });
    OnUpdateCommandUI(zl::ui::ID_FILE_SEND_MAIL,
                      [this](zl::ui::CmdUI& ui) { OnUpdateFileSendMail(ui); });
}

COleBaseDoc::~COleBaseDoc()
{
    // The in-place frame still asks the document while it goes.
    DeactivateInPlace();
    // Null if the window has already been destroyed elsewhere, and deleting null does nothing.
    delete m_pSummaryWnd.data();
}

// Stores a 32-bit flag and three strings, but loads two forms of header. The flag is read as a
// single byte, and the byte after it tells which form follows.
void COleBaseDoc::Serialize(CArchive& ar)
{
    // Cleared before storing as well, so a document that was loaded from a link-only file is
    // written with the flag 0.
    m_bLinkOnly = 0;
    if (ar.IsStoring()) {
        GetItemURL(m_strItemURL);
        GetItemDescription(m_strItemDescription);
        GetItemName(m_strItemName);
        ar << static_cast<std::int32_t>(m_bLinkOnly) << m_strItemURL << m_strItemDescription
           << m_strItemName;
        return;
    }
    std::uint8_t flag = 0;
    ar >> flag;
    m_bLinkOnly = flag;
    std::uint8_t next = 0;
    ar >> next;
    // 0 is the 32-bit flag's second byte (an empty string in the older form's reading); so is
    // 0xFF, which is never the start of a long URL here.
    if (next == 0 || next == 0xFF) {
        // These two bytes complete the flag: one for flag, one for next and two here make four,
        // and the URL begins right after them.
        std::uint16_t rest = 0;
        ar >> rest >> m_strItemURL;
    } else {
        // In the older form the flag is one byte and next is already the URL's length: 20 means
        // that the next 20 bytes are the URL. Reading it as an ordinary string would take its
        // first character for the length.
        m_strItemURL = ReadShortString(ar, next);
    }
    ar >> m_strItemDescription >> m_strItemName;
}

// Builds the title from the current name and path, so callers pass {} just to refresh it. A
// document without a name gets the untitled text and no folder.
void COleBaseDoc::SetTitle(std::string_view)
{
    std::string title;
    if (HasName()) {
        GetItemName(title);
        // Once the document has moved to another path it is no longer the Wayfile copy, and its
        // title shows the folder again.
        if (m_bWayfileCopy && m_strWayfilePath != GetPathName())
            m_bWayfileCopy = false;
        const std::string label = m_bWayfileCopy
                                      ? LoadResString(g_hResources, IDS_RES_WAYFILE_LABEL)
                                      : FolderLabel(GetPathName());
        if (!label.empty())
            title = FormatResString(g_hResources, IDS_RES_TITLE_FORMAT, {title, label});
    } else {
        title = LoadResString(g_hResources, IDS_RES_UNTITLED);
    }
    COleServerDoc::SetTitle(title);
}

void COleBaseDoc::SetPathName(std::string_view path, bool addToMRU)
{
    std::string lower(path);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    const std::string marker = LoadResString(g_hResources, IDS_RES_NO_RECENT_MARKER);
    const std::size_t at = marker.empty() ? std::string::npos : lower.find(marker);
    // The marker must begin exactly four characters before the end: in a path of 12 characters, at
    // index 8. Only the path is lowered, so the marker in the resources has to be in lower case to
    // match.
    if (at != std::string::npos && lower.size() >= 4 && at == lower.size() - 4)
        addToMRU = false;
    COleServerDoc::SetPathName(path, addToMRU);
}

bool COleBaseDoc::DoSave(std::string_view path, bool replace)
{
    const bool saved = COleServerDoc::DoSave(path, replace);
    // A failed or cancelled save keeps the flag, so SaveModified still treats the content as
    // changed.
    if (saved)
        m_bContentChanged = false;
    return saved;
}

std::string COleBaseDoc::ProposeFileName() const
{
    std::string name = GetTitle();
    CleanFileName(name);
    // The extension is added after the cleaning, so the cleaning cannot alter it.
    return name + TemplateExtension();
}

// Returns true when the document may close. The branch without a question needs a change made
// through SetModified(2) alone and m_bAskToSave turned off; everything else goes to the base.
bool COleBaseDoc::SaveModified()
{
    if (IsModified() && !m_bContentChanged && !m_bAskToSave) {
        // Without a name the change is dropped silently and closing goes on.
        if (!HasName())
            return true;
        if (IsEmbedded() && GetClientSite() != nullptr) {
            // An embedded document is handed to its container instead of a file. While it is
            // active in place this update is skipped.
            if (!IsInPlaceActive())
                OnUpdateDocument();
            return true;
        }
        return DoFileSave();
    }
    const bool saved = COleServerDoc::SaveModified();
    if (saved)
        m_bContentChanged = false;
    return saved;
}

// The default counts as an item given, so EnsureNamed returns false rather than throwing.
bool COleBaseDoc::PromptNewItem(QWidget*)
{
    return true;
}

bool COleBaseDoc::EnsureNamed()
{
    QWidget* parent = GetClientSite() != nullptr ? GetClientSite()->InPlaceSiteWindow() : nullptr;
    if (HasName())
        return true;
    // The parent is the container's window, or null without a client site. The exit command is
    // posted for both answers, before the return or the throw, and runs only when control is back
    // in the event loop.
    const bool given = PromptNewItem(parent);
    // The program ends once the container has been served.
    PostCommandToMainWnd(zl::ui::ID_APP_EXIT);
    if (given)
        return false;
    throw zl::ui::COleException(zl::ui::OLEOBJ_S_INVALIDVERB);
}

void COleBaseDoc::OnShowDocument(bool show)
{
    // False means that an item was given and the program is ending, so nothing is shown. The
    // exception for no item passes through to the caller.
    if (show && !EnsureNamed())
        return;
    COleServerDoc::OnShowDocument(show);
    if (show) {
        // Comes after the base's call because StartDocument does nothing until the main window is
        // visible. The title is then set here as well, since an already started document returns
        // early from StartDocument.
        StartDocument();
        SetTitle({});
    }
}

void COleBaseDoc::StartDocument()
{
    QWidget* main = AfxGetMainWnd();
    if (main == nullptr || !main->isVisible() || m_bStarted)
        return;
    SetTitle({});
    OnStartDocument();
    m_bStarted = true;
    // The title is set again because the hook may have changed the name or the path.
    SetTitle({});
}

void COleBaseDoc::StopDocument()
{
    // Without a start there is no stop, so a second call is harmless. Afterwards StartDocument can
    // run the hook again.
    if (!m_bStarted)
        return;
    OnStopDocument();
    m_bStarted = false;
}

void COleBaseDoc::SetModified(int mode)
{
    switch (mode) {
    case 0:
        m_bContentChanged = false;
        SetModifiedFlag(false);
        break;
    case 1:
        m_bContentChanged = true;
        SetModifiedFlag(true);
        break;
    // Leaves m_bContentChanged as it was, which is what lets SaveModified tell a minor change from
    // a change of content.
    case 2: SetModifiedFlag(true); break;
    default: break;
    }
}

// The pointer is to a member of the current main window, so ask again instead of keeping it.
CToolBarArray* COleBaseDoc::GetToolBarArray() const
{
    QWidget* main = AfxGetMainWnd();
    if (auto* inPlace = qobject_cast<COleBaseFrame*>(main))
        return &inPlace->m_toolBars;
    if (auto* frame = qobject_cast<CBaseFrame*>(main))
        return &frame->m_toolBars;
    return nullptr;
}

CWSStatusBar* COleBaseDoc::GetStatusBar() const
{
    if (IsInPlaceActive())
        return nullptr;
    CBaseFrame* frame = MainFrame();
    return frame != nullptr ? frame->m_wndStatusBar : nullptr;
}

zl::ui::CView* COleBaseDoc::GetMainActiveView() const
{
    auto* frame = qobject_cast<zl::ui::CFrameWnd*>(AfxGetMainWnd());
    return frame != nullptr ? frame->GetActiveView() : nullptr;
}

void COleBaseDoc::SetMainActiveView(zl::ui::CView* view)
{
    auto* frame = qobject_cast<zl::ui::CFrameWnd*>(AfxGetMainWnd());
    // A view outside the main window is ignored, for example one that belongs to another frame.
    if (frame != nullptr && view != nullptr && frame->isAncestorOf(view->Widget()))
        frame->SetActiveView(view);
}

// Only the first visible view counts: if no splitter is found beside it, the result is null and
// later views are not tried.
QWidget* COleBaseDoc::GetSplitterPane(int row, int column) const
{
    for (zl::ui::CView* view : GetViews()) {
        QWidget* widget = view->Widget();
        if (widget == nullptr || !widget->isVisible())
            continue;
        QWidget* window = widget->parentWidget();
        QWidget* parent = window != nullptr ? window->parentWidget() : nullptr;
        // The view's parent, then the windows that follow it among its siblings.
        QList<QWidget*> candidates{window};
        if (parent != nullptr) {
            const QList<QWidget*> siblings = parent->findChildren<QWidget*>(
                Qt::FindDirectChildrenOnly);
            const qsizetype at = siblings.indexOf(window);
            // With the siblings A, window, B the candidates are window and B; a splitter placed
            // before the window is not found.
            if (at >= 0)
                candidates += siblings.mid(at + 1);
        }
        for (QWidget* candidate : candidates) {
            if (IsDerivedFromClass(candidate, &zl::ui::CSplitterWnd::staticMetaObject))
                return static_cast<zl::ui::CSplitterWnd*>(candidate)->GetPane(row, column);
        }
        return nullptr;
    }
    return nullptr;
}

void COleBaseDoc::RefreshStatusBar()
{
    if (CWSStatusBar* bar = GetStatusBar())
        bar->repaint();
}

// Merges the arguments into the stored status and then shows the whole of it. The values are kept
// even when there is no frame to show them, so a later call can pass just what changed.
void COleBaseDoc::ShowStatus(int state, int flag, std::string_view text, int value, int total)
{
    if (state != -1)
        m_nStatusState = state;
    if (value != -1)
        m_nStatusValue = value;
    if (total != -1)
        m_nStatusTotal = total;
    if (text != kKeepText)
        m_strStatusText = std::string(text);
    if (IsInPlaceActive()) {
        std::string line = m_strStatusText;
        // In place there is no status bar, so progress becomes a percentage in the text: 45 of 60
        // gives "75%". The product is 64-bit because 30,000,000 * 100 would overflow an int, and a
        // total of 0 is left out to avoid dividing by it.
        if (m_nStatusTotal != 0)
            line += " " +
                    std::to_string(static_cast<long long>(m_nStatusValue) * 100 / m_nStatusTotal) +
                    "%";
        if (auto* frame = qobject_cast<zl::ui::CFrameWnd*>(AfxGetMainWnd()))
            frame->SetMessageText(line);
        return;
    }
    if (CBaseFrame* frame = MainFrame())
        frame->SetMessageText(m_strStatusText);
    if (CWSStatusBar* bar = GetStatusBar()) {
        bar->SetStatusText(m_strStatusText);
        bar->SetStatusRange(0, m_nStatusTotal);
        bar->SetStatusPos(m_nStatusValue);
        bar->SetStatusState(m_nStatusState, flag);
    }
}

void COleBaseDoc::ShowStatusState(int state, int flag)
{
    ShowStatus(state, flag, kKeepText, -1, -1);
}

void COleBaseDoc::ShowStatusText(std::string_view text)
{
    ShowStatus(-1, 0, text, -1, -1);
}

void COleBaseDoc::ShowStatusProgress(int value, int total)
{
    ShowStatus(-1, 0, kKeepText, value, total);
}

// The item's Serialize calls back into this document, so an embedded copy holds the same data as a
// file.
zl::ui::COleServerItem* COleBaseDoc::OnGetEmbeddedItem()
{
    return new COleBaseSrvrItem(this);
}

}  // namespace zl::fw
