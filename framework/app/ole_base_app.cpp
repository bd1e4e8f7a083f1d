/*
 * Brings a program up in a fixed order, takes it down again, and stands between the commands, the
 * frames and the help service. The constructor loads the resource strings; InitApplication then
 * stops at the first missing service, or goes on to split the command line into flags and one
 * argument that steer later steps. Tool-bar requests go to the frame that SetFrameInfo last
 * recorded, and a container frame there means the document is active in place. The tip command,
 * its menu mark and the start-up popup share one registry value, read afresh at each use.
 */
#include "framework/app/ole_base_app.h"

#include "framework/frames/base_frame.h"
#include "framework/notify/transfer_notify.h"
#include "framework/olebase/ole_base_frame.h"
#include "framework/registry/registry_key.h"
#include "framework/registry/registry_names.h"
#include "framework/resource/res_string.h"
#include "framework/resource/resource_library.h"
#include "framework/sound/sound_events.h"
#include "framework/startup/startup_services.h"
#include "platform/app/app_context.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/modal_run.h"
#include "platform/ui/docview/command.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/services/help_service.h"
#include "platform/ui/services/message_box.h"

#include <QApplication>
#include <QCursor>
#include <QPageSetupDialog>
#include <QPrinter>

#include <array>
#include <cctype>

namespace zl::fw {

namespace {

// The cast matters: std::isspace is undefined for a negative value, which a byte above 0x7F is
// where char is signed.
bool IsBlank(char ch)
{
    return std::isspace(static_cast<unsigned char>(ch)) != 0;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::uint32_t TipOfTheDay()
{
    return CRegistryKey(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General).GetDWORD("TipOfTheDay");
}

}  // namespace

COleBaseApp::COleBaseApp(std::string_view appName) : WinApp(appName)
{
    // Failure is reported by InitApplication, once a message can be shown.
    (void)LoadResourceLibrary();
    // Must follow the load, since the string is read through g_hResources.
    g_strEventApp = LoadResString(g_hResources, IDS_RES_PRODUCT);
    OnCommandId(zl::ui::ID_HELP_INDEX, [this] { WinHelp(0, zl::ui::HELP_CONTENTS); });
    OnCommandId(ID_TIP_OF_THE_DAY, [this] { OnTipOfTheDay(); });
    OnCommandId(zl::ui::ID_FILE_PRINT_SETUP, [this] { OnFilePrintSetup(); });
    OnUpdateCommandUI(ID_TIP_OF_THE_DAY, [this](zl::ui::CmdUI& ui) { OnUpdateTipOfTheDay(ui); });
    InitFlashTimer();
}

// The timer and the sounds stop first; the library, loaded first in the constructor, is released
// last.
COleBaseApp::~COleBaseApp()
{
    KillFlashTimer();
    StopSounds();
    FreeResourceLibrary();
}

bool COleBaseApp::InitApplication()
{
    // The first missing prerequisite stops start-up, so at most one message is shown.
    if (g_hResources == nullptr) {
        // The text is a literal because the library that holds the string resources is what is
        // missing here.
        zl::ui::AfxMessageBox("Resources.dll not found.", zl::ui::MB_OK);
        return false;
    }
    if (!Startup().InitOle()) {
        zl::ui::AfxMessageBox("OLE initialization failed.", zl::ui::MB_OK);
        return false;
    }
    if (!Startup().InitSockets()) {
        zl::ui::AfxMessageBox("Socket initialization failed.", zl::ui::MB_OK);
        return false;
    }
    // The flags that ParseCommandLine fills must be ready before AddOleDocTemplate reads them to
    // choose the run mode, so a derived program adds its template after this method.
    SetRegistryKey(g_strCompany + "\\" + g_strProduct + "\\CurrentVersion");
    SeedDefaultSettings();
    ParseCommandLine(m_lpCmdLine);
    return true;
}

// Reads switches from the left until the first word that is not one; the argument starts there,
// and nothing after it is read as a switch. Flags and argument are reset first, so a second call
// does not add to an earlier result. With a switch word "open", the line "-OPEN /srv/a b" sets
// m_bOpenFile and leaves "/srv/a b" as the argument.
void COleBaseApp::ParseCommandLine(std::string_view line)
{
    m_bOpenFile = m_bSwitch4 = m_bRegister = m_bUnregister = false;
    m_strArgument.clear();
    const std::array<std::string, 4> words = {
        LoadResString(g_hResources, IDS_RES_SWITCH_OPEN),
        LoadResString(g_hResources, IDS_RES_SWITCH_IGNORED),
        LoadResString(g_hResources, IDS_RES_SWITCH_REGISTER),
        LoadResString(g_hResources, IDS_RES_SWITCH_UNREGISTER),
    };
    // Paired with words by index, so both lists must keep the same order, and the loop bound of 4
    // must follow their length.
    const std::array<bool*, 4> flags = {&m_bOpenFile, &m_bSwitch4, &m_bRegister, &m_bUnregister};
    std::size_t at = 0;
    for (;;) {
        while (at < line.size() && IsBlank(line[at]))
            ++at;
        if (at == line.size())
            return;
        const char first = line[at];
        if (first == '-' || first == '/') {
            std::size_t end = at + 1;
            while (end < line.size() && !IsBlank(line[end]))
                ++end;
            const std::string_view text = line.substr(at + 1, end - at - 1);
            int match = -1;
            for (int i = 0; i < 4 && match < 0; ++i) {
                // An empty word is passed over; otherwise a lone "-", whose text is empty too,
                // would match it.
                if (!words[i].empty() && EqualsIgnoringCase(text, words[i]))
                    match = i;
            }
            // A '/' that begins no switch word begins an absolute path: the argument.
            if (first == '-' || match >= 0) {
                if (match >= 0)
                    *flags[match] = true;
                else
                    OnUnknownSwitch(std::string(text));
                at = end;
                continue;
            }
        }
        if (first == '"' || first == '\'') {
            // Without a closing quote the argument runs to the end of the line; with one, whatever
            // follows the quote is dropped.
            const std::size_t close = line.find(first, at + 1);
            m_strArgument = std::string(line.substr(
                at + 1, close == std::string_view::npos ? std::string_view::npos : close - at - 1));
        } else {
            m_strArgument = std::string(line.substr(at));
        }
        // An absolute path counts as a file to open even when the open switch was not given.
        if (!m_strArgument.empty() && m_strArgument.front() == '/')
            m_bOpenFile = true;
        return;
    }
}

void COleBaseApp::OnUnknownSwitch(const std::string&)
{
}

int COleBaseApp::Run()
{
    ShowTipOfTheDay();
    return WinApp::Run();
}

void COleBaseApp::ShowTipOfTheDay()
{
    QWidget* main = GetMainWnd();
    if (TipOfTheDay() != 1 || m_bNoUI || m_nFirstTipId == -1 || m_nTipCount == 0 ||
        main == nullptr || !main->isVisible())
        return;
    // With m_nTipCount 10, a stored 9 shows the last tip and writes 0 back for the next start.
    int tip = static_cast<int>(appContext().GetProfileInt("Settings", "TipCount", 0));
    // A stored index outside the tips (another version's, or edited) starts them again.
    if (tip < 0 || tip >= m_nTipCount)
        tip = 0;
    // Painted at once, since the event loop that would handle a queued paint has not started yet.
    main->repaint();
    const QRect frame = main->frameGeometry();
    QCursor::setPos(frame.left() + frame.width() / 2, frame.top() + frame.height() / 2 - 100);
    const std::string& folder = appContext().programFolder();
    const std::string tips = (folder.empty() ? std::string() : folder + "/") + "Tips.hlp";
    zl::ui::WinHelp(main, tips, zl::ui::HELP_CONTEXTPOPUP,
                    static_cast<std::uintptr_t>(m_nFirstTipId + tip));
    appContext().WriteProfileInt("Settings", "TipCount", tip + 1 < m_nTipCount ? tip + 1 : 0);
}

int COleBaseApp::ExitInstance()
{
    // An unregister run leaves no profile behind: the recent-file list is not written.
    if (m_bUnregister)
        return ExitCode();
    return WinApp::ExitInstance();
}

// Sorts context requests by number: with m_nDocResourceId 128, 0x20080 asks for the contents,
// 0x10000 to 0x1FFFF become popups, and any other context is dropped. Commands other than
// HELP_CONTEXT and HELP_CONTENTS go to the base class unchanged.
void COleBaseApp::WinHelp(std::uintptr_t data, unsigned command)
{
    if (command == zl::ui::HELP_CONTEXT) {
        if (data == 0x20000 + m_nDocResourceId) {
            // The main window's own help, unless a dialog or box is up in front of it.
            QWidget* modal = QApplication::activeModalWidget();
            if (GetMainWnd() != nullptr && modal != nullptr && modal != GetMainWnd())
                return;
            command = zl::ui::HELP_CONTENTS;
            data = 0;
        } else if (data >= 0x10000 && data < 0x20000) {
            command = zl::ui::HELP_CONTEXTPOPUP;
        } else {
            return;
        }
    }
    // Reached from the help index command and from the main window's context above, so both open
    // the finder.
    if (command == zl::ui::HELP_CONTENTS)
        command = zl::ui::HELP_FINDER;
    WinApp::WinHelp(data, command);
}

void COleBaseApp::GetToolBarInfo(int* bitmapId, const unsigned** buttonIds, int* count)
{
    *bitmapId = 0;
    *buttonIds = nullptr;
    *count = 0;
}

// The frames are held in QPointers, which turn null when the widget is destroyed; the bars are
// plain pointers that keep their value until the next call.
void COleBaseApp::SetFrameInfo(QWidget* frame, QWidget* containerFrame, CToolBarArray* toolBars,
                               CWSStatusBar* statusBar)
{
    m_pFrame = frame;
    m_pContainerFrame = containerFrame;
    m_pToolBars = toolBars;
    m_pStatusBar = statusBar;
}

int COleBaseApp::AddToolBar(const unsigned* ids, unsigned count, const char* name,
                            unsigned dockBarId)
{
    // In place, the COleBaseFrame builds the bar and is handed the container's window for it. A
    // frame that is null or of another type fails the dynamic_cast and gives -1.
    if (m_pContainerFrame) {
        auto* inPlace = dynamic_cast<COleBaseFrame*>(m_pFrame.data());
        return inPlace != nullptr
                   ? inPlace->AddToolBar(qobject_cast<QMainWindow*>(m_pContainerFrame.data()), ids,
                                         count, name, dockBarId)
                   : -1;
    }
    auto* frame = dynamic_cast<CBaseFrame*>(m_pFrame.data());
    return frame != nullptr ? frame->AddToolBar(ids, count, name, dockBarId) : -1;
}

int COleBaseApp::AddAniBar(const ANIRESID* clip, const char* name, unsigned dockBarId)
{
    auto* frame = dynamic_cast<CBaseFrame*>(m_pFrame.data());
    // The || binds tighter than the ?:, so either condition alone gives 0.
    return m_pContainerFrame || frame == nullptr ? 0 : frame->AddAniBar(clip, name, dockBarId);
}

int COleBaseApp::AddComboBar(const char* label, const char* hint, unsigned dockBarId)
{
    auto* frame = dynamic_cast<CBaseFrame*>(m_pFrame.data());
    return m_pContainerFrame || frame == nullptr ? 0 : frame->AddComboBar(label, hint, dockBarId);
}

CAniBar* COleBaseApp::GetAniBar() const
{
    auto* frame = dynamic_cast<CBaseFrame*>(m_pFrame.data());
    return m_pContainerFrame || frame == nullptr ? nullptr : frame->GetAniBar();
}

CComboBar* COleBaseApp::GetComboBar() const
{
    auto* frame = dynamic_cast<CBaseFrame*>(m_pFrame.data());
    return m_pContainerFrame || frame == nullptr ? nullptr : frame->GetComboBar();
}

void COleBaseApp::OnFilePrintSetup()
{
    // Declared before the dialog, which keeps a pointer to it, so that it is destroyed after the
    // dialog.
    QPrinter printer;
    QPageSetupDialog dialog(&printer, GetMainWnd());
    zl::ui::RunModal(&dialog);
}

void COleBaseApp::OnTipOfTheDay()
{
    // Any value but 0 turns into 0, so a stored 2 is switched off by the first use of the command.
    CRegistryKey(zl::reg::HKEY_CURRENT_USER, CRegistryKey::General)
        .SetDWORD("TipOfTheDay", TipOfTheDay() == 0 ? 1 : 0);
}

void COleBaseApp::OnUpdateTipOfTheDay(zl::ui::CmdUI& ui)
{
    // Any value but 0 shows the mark; a stored 2 is no third, undecided state.
    ui.SetCheck(TipOfTheDay() != 0 ? 1 : 0);
}

}  // namespace zl::fw
