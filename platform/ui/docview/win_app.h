#pragma once

// The application object in MFC's manner (CWinApp): the program makes exactly one, usually as
// a static object, and its main() hands over to AfxWinMain:
//
//   CFtpApp theApp;
//   int main(int argc, char** argv) { return zl::ui::AfxWinMain(argc, argv); }
//
// AfxWinMain makes the QApplication (when none exists yet), rebuilds the command line from
// argv, then runs InitApplication, InitInstance and Run; Run runs the event loop and ends with
// ExitInstance. The derived class overrides the steps it needs.

#include "platform/app/recent_file_list.h"
#include "platform/ui/docview/command.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zl::ui {

class CDocument;
class CSingleDocTemplate;

// The program's string with the application's name, as MFC's AFX_IDS_APP_TITLE.
inline constexpr unsigned AFX_IDS_APP_TITLE = 0xE000;

// The last command target of the route: the application's own commands.
class WinApp : public CommandTarget {
public:
    // An empty name is taken from the program's string AFX_IDS_APP_TITLE, else from the
    // program's file name. The name goes to the application context (the profile's key).
    explicit WinApp(std::string_view appName = {});
    ~WinApp() override;
    WinApp(const WinApp&) = delete;
    WinApp& operator=(const WinApp&) = delete;

    // False ends the program before InitInstance.
    virtual bool InitApplication();
    // False ends the program (after ExitInstance); the base does nothing and answers true.
    virtual bool InitInstance();
    // The event loop, until the main window is destroyed or the program quits; then
    // ExitInstance, whose result is the program's. Without a main window the loop is not
    // entered: nothing would end it.
    virtual int Run();
    // Saves the recent-file list; returns the event loop's exit code.
    virtual int ExitInstance();
    // Help for `data` (a context id, or 0): the help service with the main window and the
    // program's help file.
    virtual void WinHelp(std::uintptr_t data, unsigned command);

    [[nodiscard]] const std::string& AppName() const { return m_strAppName; }
    // The program's main window: the owner of sheets, dialogs and message boxes that are
    // given no parent. Run ends when it is destroyed.
    [[nodiscard]] QWidget* GetMainWnd() const { return m_pMainWnd.data(); }
    void SetMainWnd(QWidget* window);

    // The command line without the program's name, as Windows hands it over: the arguments
    // separated by blanks, one that holds a blank (or is empty) in double quotes.
    std::string m_lpCmdLine;
    // How the main window is first shown (SW_SHOWNORMAL, SW_HIDE).
    int m_nCmdShow;
    // The program's help file: the program's folder and the application's name with ".hlp".
    std::string m_pszHelpFilePath;

    // The profile's root, HKEY_CURRENT_USER\Software\<key>\<application name>.
    void SetRegistryKey(std::string_view key);
    // The recent-file list of `maxFiles` entries, read from the profile; ExitInstance writes
    // it back.
    void LoadStdProfileSettings(int maxFiles = 4);
    void SaveStdProfileSettings();
    [[nodiscard]] RecentFileList* GetRecentFileList() const { return m_pRecentFileList.get(); }
    // Adds a document's path to the recent-file list, when there is one.
    void AddToRecentFileList(std::string_view path);
    // ID_FILE_MRU_FILE1 + `index`: opens that recent file; one that cannot be opened leaves
    // the list.
    void OnOpenRecentFile(int index);

    // The document template (owned): New, Open and the recent files open documents through it.
    void AddDocTemplate(std::unique_ptr<CSingleDocTemplate> docTemplate);
    [[nodiscard]] CSingleDocTemplate* GetDocTemplate() const { return m_pDocTemplate.get(); }
    // ID_FILE_NEW and ID_FILE_OPEN, as MFC's handlers: a new document, or the file the user
    // chooses, through the template.
    void OnFileNew();
    void OnFileOpen();
    virtual CDocument* OpenDocumentFile(std::string_view path);
    // The file dialog for Open (`openDialog`) or Save As with the template's filter and
    // `fileName` proposed; false when the user cancels, else the path is in `fileName`.
    bool DoPromptFileName(std::string& fileName, std::string_view title, bool openDialog,
                          const CSingleDocTemplate* docTemplate);

    // The window that stands in for the main window for a while (the in-place frame while a
    // container has the document active in place); nullptr when none does.
    void SetActiveWnd(QWidget* window) { m_pActiveWnd = window; }
    [[nodiscard]] QWidget* GetActiveWnd() const { return m_pActiveWnd.data(); }

    // The event loop's exit code, for ExitInstance.
    [[nodiscard]] int ExitCode() const { return m_nExitCode; }

private:
    friend int AfxWinMain(int argc, char** argv);

    std::string m_strAppName;
    QPointer<QWidget> m_pMainWnd;
    QMetaObject::Connection m_mainWndDestroyed;
    std::unique_ptr<RecentFileList> m_pRecentFileList;
    std::unique_ptr<CSingleDocTemplate> m_pDocTemplate;
    QPointer<QWidget> m_pActiveWnd;
    int m_nExitCode = 0;
};

// The one application object, or nullptr.
[[nodiscard]] WinApp* AfxGetApp();
// The application's main window, or the window that stands in for it (SetActiveWnd); nullptr
// when there is neither.
[[nodiscard]] QWidget* AfxGetMainWnd();
// `parent`, or the main window when `parent` is null: the owner of a sheet, dialog or box.
[[nodiscard]] QWidget* OwnerOrMainWnd(QWidget* parent);

// The command line as Windows would give it, from argv without the program's name.
[[nodiscard]] std::string BuildCommandLine(int argc, const char* const* argv);

// Runs the application object: InitApplication, InitInstance, Run. -1 when InitApplication
// fails (or there is no application object); the result of ExitInstance otherwise.
int AfxWinMain(int argc, char** argv);

}  // namespace zl::ui
