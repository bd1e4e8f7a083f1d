/*
 * Holds the one application object and drives the program from start to exit. The constructor
 * registers the object, so AfxWinMain can find it through AfxGetApp, create Qt if needed, build
 * the command line and run the Init steps and Run. Files named by the open dialog or the recent
 * list pass through the virtual OpenDocumentFile to the document template. The main window's
 * destruction ends the event loop, after which ExitInstance writes the recent files.
 */
#include "platform/ui/docview/win_app.h"

#include "platform/app/app_context.h"
#include "platform/module/module.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/single_doc_template.h"
#include "platform/ui/services/file_dialog.h"
#include "platform/ui/services/help_service.h"

#include <QApplication>

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace zl::ui {

namespace {

// A reference to a local static, so that an application object built during static initialization
// can already register itself here.
WinApp*& TheApp()
{
    static WinApp* app = nullptr;
    return app;
}

std::string NameFromResources()
{
    char buffer[256];
    if (LoadString(ProgramModule(), AFX_IDS_APP_TITLE, buffer, sizeof buffer) > 0)
        return buffer;
    // The link names the running program, and stem drops the directory and the last extension:
    // /opt/ftp/client.bin gives "client". If the link cannot be read, the error_code overload does
    // not throw and the name stays empty.
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).stem().string();
}

// Blanks end an argument and a leading quote begins a quoted one: such an argument is quoted,
// with the kind of quote it does not hold, so that the application's parser reads it back.
bool NeedsQuotes(std::string_view argument)
{
    // isspace is defined only for unsigned char values, and the bytes of UTF-8 text may be
    // negative as plain char.
    return argument.empty() || argument.front() == '"' || argument.front() == '\'' ||
           std::any_of(argument.begin(), argument.end(),
                       [](unsigned char c) { return std::isspace(c) != 0; });
}

}  // namespace

WinApp::WinApp(std::string_view appName)
    : m_nCmdShow(SW_SHOWNORMAL),
      m_strAppName(appName.empty() ? NameFromResources() : std::string(appName))
{
    TheApp() = this;
    appContext().setAppName(m_strAppName);
    const std::string& folder = appContext().programFolder();
    // Folder /opt/ftp and name client give /opt/ftp/client.hlp; with no folder the path stays
    // relative instead of starting at the root.
    m_pszHelpFilePath = (folder.empty() ? std::string() : folder + "/") + m_strAppName + ".hlp";
    // Exit closes the main window, which asks its document and ends the program.
    OnCommandId(ID_APP_EXIT, [this] {
        if (QWidget* main = GetMainWnd())
            main->close();
    });
    for (int index = 0; index < kMaxRecentFiles; ++index)
        OnCommandId(ID_FILE_MRU_FILE1 + static_cast<unsigned>(index),
                    [this, index] { OnOpenRecentFile(index); });
}

WinApp::~WinApp()
{
    // From here on, destroying the main window no longer quits the program. The template goes
    // while AfxGetApp still answers with this object, and the pointer is cleared only if no later
    // object has taken it over.
    QObject::disconnect(m_mainWndDestroyed);
    m_pDocTemplate.reset();
    if (TheApp() == this)
        TheApp() = nullptr;
}

bool WinApp::InitApplication()
{
    return true;
}

bool WinApp::InitInstance()
{
    return true;
}

int WinApp::Run()
{
    // GetMainWnd turns null by itself when the window is destroyed, so a window already gone after
    // InitInstance also skips the loop, and the exit code stays 0.
    if (GetMainWnd() != nullptr && QApplication::instance() != nullptr)
        m_nExitCode = QApplication::exec();
    return ExitInstance();
}

int WinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return m_nExitCode;
}

void WinApp::WinHelp(std::uintptr_t data, unsigned command)
{
    Help().WinHelp(GetMainWnd(), m_pszHelpFilePath, command, data);
}

void WinApp::SetMainWnd(QWidget* window)
{
    // A window that has been replaced must not end the program when it is destroyed later.
    QObject::disconnect(m_mainWndDestroyed);
    m_pMainWnd = window;
    // As when Windows destroys the main window: the program's message loop ends.
    if (window != nullptr) {
        m_mainWndDestroyed = QObject::connect(window, &QObject::destroyed, [] {
            // The window may outlive the QApplication, and then there is nothing to quit.
            if (QCoreApplication::instance() != nullptr)
                QCoreApplication::quit();
        });
    }
}

void WinApp::SetRegistryKey(std::string_view key)
{
    appContext().SetRegistryKey(key);
}

void WinApp::LoadStdProfileSettings(int maxFiles)
{
    // Dropping the list first means that 0 or less switches it off: saving and adding then do
    // nothing. The profile is read at once, so a registry key meant for it has to be set before.
    m_pRecentFileList.reset();
    if (maxFiles <= 0)
        return;
    m_pRecentFileList = std::make_unique<RecentFileList>(appContext(), maxFiles);
    m_pRecentFileList->ReadList();
}

void WinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
}

void WinApp::AddToRecentFileList(std::string_view path)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(path);
}

void WinApp::AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate)
{
    m_pDocTemplate = std::move(docTemplate);
}

void WinApp::OnFileNew()
{
    // An empty path asks the template for a new document. This bypasses the virtual
    // OpenDocumentFile, so an override sees only named files.
    if (m_pDocTemplate)
        m_pDocTemplate->OpenDocumentFile({});
}

void WinApp::OnFileOpen()
{
    std::string path;
    if (DoPromptFileName(path, "Open", true, m_pDocTemplate.get()))
        OpenDocumentFile(path);
}

CDocument* WinApp::OpenDocumentFile(std::string_view path)
{
    return m_pDocTemplate ? m_pDocTemplate->OpenDocumentFile(path) : nullptr;
}

bool WinApp::DoPromptFileName(std::string& fileName, std::string_view title, bool openDialog,
                              const CSingleDocTemplate* docTemplate)
{
    FileDialogRequest request;
    request.kind = openDialog ? FileDialogRequest::Kind::Open : FileDialogRequest::Kind::SaveAs;
    request.parent = AfxGetMainWnd();
    request.title = std::string(title);
    request.fileName = fileName;
    std::string extension;
    if (docTemplate != nullptr) {
        request.filter = docTemplate->GetFilter();
        // The dialog takes the extension without its dot: ".txt" becomes "txt", while a lone "."
        // is ignored.
        if (docTemplate->GetDocString(extension, CSingleDocTemplate::filterExt) &&
            extension.size() > 1 && extension.front() == '.')
            request.defaultExtension = extension.substr(1);
    }
    request.filter += "All Files (*.*)|*.*||";
    const FileDialogResult result = FileDialogs().Run(request);
    // On cancel fileName keeps the proposed name.
    if (!result.accepted || result.paths.empty())
        return false;
    fileName = result.paths.front();
    return true;
}

WinApp* AfxGetApp()
{
    return TheApp();
}

QWidget* AfxGetMainWnd()
{
    if (TheApp() == nullptr)
        return nullptr;
    if (QWidget* active = TheApp()->GetActiveWnd())
        return active;
    return TheApp()->GetMainWnd();
}

QWidget* OwnerOrMainWnd(QWidget* parent)
{
    return parent != nullptr ? parent : AfxGetMainWnd();
}

std::string BuildCommandLine(int argc, const char* const* argv)
{
    std::string line;
    // Qt removes the options it recognizes from argv and puts a null after those left, so the loop
    // can end before the caller's argc.
    for (int i = 1; i < argc && argv[i] != nullptr; ++i) {
        const std::string_view argument(argv[i]);
        if (!line.empty())
            line += ' ';
        if (NeedsQuotes(argument)) {
            // The argument my file becomes "my file", and say "hi" becomes 'say "hi"'.
            const char quote = argument.find('"') == std::string_view::npos ? '"' : '\'';
            line += quote + std::string(argument) + quote;
        } else {
            line += argument;
        }
    }
    return line;
}

int AfxWinMain(int argc, char** argv)
{
    WinApp* app = AfxGetApp();
    if (app == nullptr)
        return -1;
    // The QApplication keeps argc by reference for its life.
    static int qtArgc = 0;
    std::unique_ptr<QApplication> qt;
    if (QApplication::instance() == nullptr) {
        qtArgc = argc;
        qt = std::make_unique<QApplication>(qtArgc, argv);
    }
    QGuiApplication::setApplicationDisplayName(ToQString(app->AppName()));
    // Built after the QApplication, so Qt's own options are already out of argv.
    app->m_lpCmdLine = BuildCommandLine(argc, argv);
    if (!app->InitApplication())
        return -1;
    if (!app->InitInstance()) {
        // Run is skipped here, so the window is deleted by hand, while the QApplication still
        // exists.
        delete app->GetMainWnd();
        return app->ExitInstance();
    }
    return app->Run();
}

void WinApp::OnOpenRecentFile(int index)
{
    if (m_pRecentFileList == nullptr || index >= m_pRecentFileList->GetSize())
        return;
    // A copy, so the path stays valid even if the list changes while the document opens.
    const std::string path = (*m_pRecentFileList)[index];
    if (path.empty())
        return;
    if (OpenDocumentFile(path) == nullptr)
        m_pRecentFileList->Remove(index);
}

}  // namespace zl::ui
