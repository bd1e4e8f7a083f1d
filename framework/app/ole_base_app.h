#pragma once

// The framework's application base: everything start-up does that does not depend on the
// program. The constructor loads the resource library; InitApplication checks that the
// library, the object services and the sockets are there (stopping with a message at the
// first that is not), roots the profile in the suite's key, seeds the suite's settings and
// parses the command line. Run shows the tip of the day before the event loop; help requests
// are routed to the help service; the frames meet the program's tool bars here.
//
// A program derives its application object from it and makes one, as a static object:
//
//   class CFtpApp : public zl::fw::COleBaseApp {
//   public:
//       CFtpApp() { m_nFirstTipId = 9950001; m_nTipCount = 10; }
//       bool InitInstance() override;   // document template, main window, m_strArgument
//   };
//   CFtpApp theApp;
//   int main(int argc, char** argv) { return zl::ui::AfxWinMain(argc, argv); }

#include "framework/url/url_pattern_table.h"
#include "platform/storage/clsid.h"
#include "platform/ui/docview/single_doc_template.h"
#include "platform/ui/docview/win_app.h"

#include <QPointer>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace zl::ui {
class CmdUI;
}

namespace zl::fw {

class CAniBar;
class CComboBar;
class CToolBarArray;
class CWSStatusBar;
struct ANIRESID;

// The command "&Tip Of The Day".
inline constexpr unsigned ID_TIP_OF_THE_DAY = 58391;

class COleBaseApp : public zl::ui::WinApp {
public:
    // An empty name is the program's own (its string AFX_IDS_APP_TITLE).
    explicit COleBaseApp(std::string_view appName = {});
    ~COleBaseApp() override;

    bool InitApplication() override;
    int Run() override;
    int ExitInstance() override;
    void WinHelp(std::uintptr_t data, unsigned command) override;

    // Hooks for the frames: the tool-bar bitmap and its button ids (none in the base), the
    // default bars when no saved layout loads, and the moment the bars exist.
    virtual void GetToolBarInfo(int* bitmapId, const unsigned** buttonIds, int* count);
    virtual void CreateDefaultBars() {}
    virtual void OnBarsCreated() {}
    // A switch that matches no switch word, without its "-" or "/"; the base ignores it.
    virtual void OnUnknownSwitch(const std::string& switchText);

    // The frame that built the tool bars (the in-place frame while the document is active in
    // place, with the container's frame), its bars and the main frame's status bar. Only
    // remembered: the frames own them.
    void SetFrameInfo(QWidget* frame, QWidget* containerFrame, CToolBarArray* toolBars,
                      CWSStatusBar* statusBar);
    [[nodiscard]] CToolBarArray* GetToolBarArray() const { return m_pToolBars; }
    [[nodiscard]] CWSStatusBar* GetStatusBar() const { return m_pStatusBar; }
    // A bar on the frame in charge: the in-place frame's bars dock on the container's frame.
    // Its index, or -1.
    int AddToolBar(const unsigned* ids, unsigned count, const char* name, unsigned dockBarId);
    // The main frame's animated and combo bars; 0 and null while in place.
    int AddAniBar(const ANIRESID* clip, const char* name, unsigned dockBarId);
    int AddComboBar(const char* label, const char* hint, unsigned dockBarId);
    [[nodiscard]] CAniBar* GetAniBar() const;
    [[nodiscard]] CComboBar* GetComboBar() const;

    // The URL table's description, as the program's constructor gives it.
    void AddWildcard(char c, int minimum, int maximum,
                     std::initializer_list<std::string_view> classes)
    {
        m_urlPatterns.AddWildcard(c, minimum, maximum, classes);
    }
    void AddCommand(std::string_view caption) { m_urlPatterns.AddCommand(caption); }
    void AddFilter(int priority, std::string_view pattern)
    {
        m_urlPatterns.AddFilter(priority, pattern);
    }
    void AddUrlType(std::string_view type) { m_urlPatterns.AddUrlType(type); }

    // Takes the program's document template: registers the program with the shell, the
    // desktop and the suite's URL-handler registry, and decides the run mode from the
    // command line (register, unregister, serve a container, or an ordinary start, which
    // refreshes the server registration). m_bNoUI tells the caller whether to go on.
    void AddOleDocTemplate(std::unique_ptr<zl::ui::CSingleDocTemplate> docTemplate,
                           zl::ui::CSingleDocTemplate::InPlaceFrameFactory inPlaceFrame,
                           std::string_view verb);
    // The embedding menu (Update and Save Copy As in place of New, Open, Save, Save As and
    // Close), the in-place menu (without its File menu) and the embedding keys (Save gives
    // Update, Save As Save Copy As).
    static void PrepareServerMenus(zl::ui::CSingleDocTemplate& docTemplate);
    void RegisterShellFileTypes(zl::ui::CSingleDocTemplate* docTemplate, std::string_view verb);
    void RegisterServer(zl::ui::CSingleDocTemplate* docTemplate, std::string_view verb);
    void UnregisterServer(zl::ui::CSingleDocTemplate* docTemplate);
    // A container started the program ("-Embedding" or "-Automation" on the command line).
    [[nodiscard]] bool RunEmbedded() const;

    // Makes sure the suite's General key holds every value the suite reads, creates the
    // suite's folders and registers the sound events (once per start, from InitApplication).
    void SeedDefaultSettings();
    // Fills the switch flags and the argument from a command line as Windows hands it over.
    void ParseCommandLine(std::string_view commandLine);

    // The printer's page set-up (ID_FILE_PRINT_SETUP); the menu offers it under an id of its
    // own that nothing handles.
    void OnFilePrintSetup();

    // The tip-of-the-day command: flips "TipOfTheDay"; the menu item shows it checked or not.
    void OnTipOfTheDay();
    void OnUpdateTipOfTheDay(zl::ui::CmdUI& ui);

    unsigned m_nDocResourceId = 0;
    QPointer<QWidget> m_pFrame;
    QPointer<QWidget> m_pContainerFrame;
    CToolBarArray* m_pToolBars = nullptr;
    CWSStatusBar* m_pStatusBar = nullptr;
    bool m_bOpenFile = false;    // the argument names a site file
    bool m_bSwitch4 = false;     // switch word 4 was given; nothing reads it
    bool m_bRegister = false;    // register and quit
    bool m_bUnregister = false;  // unregister and quit
    std::string m_strArgument;   // the first argument that is not a switch
    bool m_bInsertable = true;
    int m_nFirstTipId = -1;  // help context id of the first tip; -1: no tips
    int m_nTipCount = 0;
    bool m_bNoUI = false;  // this run registers and ends, or has no window of its own
    // The URLs the program handles; the program fills it in its constructor.
    CUrlPatternTable m_urlPatterns;
    // The class id of the program's document (the program sets its own).
    CLSID m_clsid;

private:
    void ShowTipOfTheDay();
};

}  // namespace zl::fw
