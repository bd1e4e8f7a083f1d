/*
 * Starts and ends the program around one document template. InitInstance registers the template,
 * installs the prompts, opens an empty site and then applies the command-line argument to it;
 * ExitInstance takes this down in the opposite direction, windows before prompts. The static
 * tables give the tool bar's buttons and the document's strings.
 */
#include "browser/app/ftp_app.h"

#include "browser/app/command_ids.h"
#include "browser/app/demo_shot.h"
#include "browser/app/ftp_class_id.h"
#include "browser/app/ftp_doc.h"
#include "browser/app/main_frame.h"
#include "browser/app/ole_frame.h"
#include "browser/app/tool_bar_bitmap.h"
#include "browser/ui/transfer_dlg.h"
#include "browser/url/ftp_url.h"
#include "browser/url/ftp_url_patterns.h"
#include "framework/about/about_dlg.h"
#include "framework/frames/base_frame.h"
#include "framework/olebase/ole_base_frame.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/document.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/single_doc_template.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QStyle>
#include <QUrl>

#include <array>
#include <cstdlib>

namespace zl::browser {

namespace {

// The fields are separated by line breaks and found by position, so an empty one must keep its
// place. OnAppAbout reads its title from here through GetDocString.
const ModuleStrings kStrings{
    {CFtpApp::kDocResourceId, "Quillon FTP\n\nSite\nSites (*.ftp)\n.FTP\nQuillonFTP\nFTP Site"},
};

// The tool-bar bitmap's buttons, in bitmap order.
constexpr std::array<unsigned, 19> kToolBarButtons = {
    57600, 57601, 57603, 32782, 57634, 57637, 57632, 57636, 57640, 32774,
    40032, 40033, 40034, 40035, 32771, 57668, 57611, 106,   57642,
};

// The default tool bar "Main"; 0 is a separator.
constexpr std::array<unsigned, 23> kMainBar = {
    57600, 57601, 57603, 32782, 0, 57634, 57637, 57632, 57636, 57640, 32774, 0,
    40032, 40033, 40034, 40035, 0, 32771, 57642, 0,     57668, 0,     106,
};

}  // namespace

// The application's name: its profile's key and its name in the registration. Given here, as
// the object is made before the program's string table is filled.
CFtpApp::CFtpApp() : COleBaseApp("FTP")
{
    m_nFirstTipId = kFirstTipId;
    m_nTipCount = kTipCount;
    m_clsid = kFtpClassId;
    AddFtpUrlPatterns(m_urlPatterns);
    RegisterFtpMenus();
    OnCommandId(ui::ID_APP_ABOUT, [this] { OnAppAbout(); });
    OnCommandId(ui::ID_FILE_NEW, [this] { OnFileNew(); });
    OnCommandId(ui::ID_FILE_OPEN, [this] { OnFileOpen(); });
}

CFtpApp::~CFtpApp() = default;

bool CFtpApp::InitInstance()
{
    LoadStdProfileSettings(4);
    // Registered before the m_bNoUI test, so that a run without windows has the template too.
    AddOleDocTemplate(
        std::make_unique<ui::CSingleDocTemplate>(
            kDocResourceId, [] { return new CFtpDoc; }, [] { return new CMainFrame; }),
        [] { return new COleFrame; }, "&Browse");
    if (m_bNoUI)
        return true;
    // The desktop hands a site file over as a file: URL.
    if (const QUrl url(QString::fromStdString(m_strArgument)); url.isLocalFile()) {
        m_strArgument = url.toLocalFile().toStdString();
        m_bOpenFile = true;
    }
    RegisterToolBarBitmap(kDocResourceId);
    // The prompts and the sheet are members of this object and are handed out as pointers, so
    // ExitInstance must withdraw them before the object goes.
    engine::SetLoginPrompt(&m_loginPrompt);
    engine::SetTransferPrompt(&m_transferPrompt);
    SetPropertiesSheet(&m_propertiesSheet);
    // Must come before OnFileNew, which brings up the main window: set later, the window would
    // already have appeared.
    if (!m_strArgument.empty() && !m_bOpenFile && GetFtpUrlKind(m_strArgument) == FtpUrlKind::File)
        m_nCmdShow = ui::SW_HIDE;
    // Runs for every start with a user interface, since a URL is opened in the document of the
    // frame made here.
    OnFileNew();
    if (!m_strArgument.empty()) {
        if (m_bOpenFile) {
            OpenDocumentFile(m_strArgument);
        } else if (auto* frame = dynamic_cast<ui::CFrameWnd*>(GetMainWnd())) {
            if (auto* doc = dynamic_cast<CFtpDoc*>(frame->GetActiveDocument()))
                doc->OpenURL(m_strArgument, true);
        }
    }
    // The picture wins when both variables are set. An empty file name counts as not set, whereas
    // the ready variable may hold any value, even an empty one.
    if (const char* shot = std::getenv(kDemoShotVariable); shot != nullptr && *shot != '\0')
        StartDemoShot(shot);
    else if (std::getenv(kReadyVariable) != nullptr)
        StartReadyReport();
    return true;
}

int CFtpApp::ExitInstance()
{
    const int result = COleBaseApp::ExitInstance();
    ui::CSingleDocTemplate* docTemplate = GetDocTemplate();
    // The document closes while its frame still exists; only then is the main window deleted.
    if (ui::CDocument* doc = docTemplate != nullptr ? docTemplate->GetDocument() : nullptr)
        doc->OnCloseDocument();
    delete GetMainWnd();
    // The event loop has ended, so objects waiting for deleteLater would otherwise remain. The
    // null receiver means those of every object in this thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Withdrawn last, so that a session still closing down with the document finds its prompts in
    // place.
    engine::SetLoginPrompt(nullptr);
    engine::SetTransferPrompt(nullptr);
    SetPropertiesSheet(nullptr);
    return result;
}

void CFtpApp::OnAppAbout()
{
    std::string title;
    if (GetDocTemplate() != nullptr)
        GetDocTemplate()->GetDocString(title, ui::CSingleDocTemplate::windowTitle);
    // The time and date are those of this source file's compilation, so they change only when it
    // is compiled again. Without a template the title stays empty.
    fw::CAboutDlg about(QApplication::style()->standardIcon(QStyle::SP_DriveNetIcon),
                        TransferDlg::kAnimationClip, __TIME__, __DATE__, title);
    about.DoModal();
}

void CFtpApp::CreateDefaultBars()
{
    // The size counts the separators as well: 23 entries, five of them 0.
    AddToolBar(kMainBar.data(), kMainBar.size(), "Main", 0);
}

// The ids are lent from a static array: the caller may keep the pointer but must not free it.
void CFtpApp::GetToolBarInfo(int* bitmapId, const unsigned** buttonIds, int* count)
{
    *bitmapId = static_cast<int>(kDocResourceId);
    *buttonIds = kToolBarButtons.data();
    *count = static_cast<int>(kToolBarButtons.size());
}

}  // namespace zl::browser
