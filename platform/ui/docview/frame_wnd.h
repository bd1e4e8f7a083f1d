#pragma once

// A frame window in MFC's manner over QMainWindow: it is created for a document (LoadFrame
// with a create context runs OnCreate, which builds the client area in OnCreateClient), holds
// the active view, shows messages in its status bar, and routes commands: the active view,
// then its document, then the frame, then the application. Closing asks the document
// (CanCloseFrame); DestroyWindow runs OnDestroy and then PostNcDestroy, which deletes the
// object once control returns to the event loop.
//
// The menu bar and the accelerator keys come from resources. A key runs its command only
// while the route enables it; Ctrl+C, Ctrl+V, Ctrl+A, Delete and Shift+Insert stay with an
// edit field that has the focus, and reach a focused pane with commands of its own (the
// session log) but nothing behind it. The pane with the focus is asked first.

#include "platform/module/accel_template.h"
#include "platform/module/menu_template.h"
#include "platform/ui/docview/accel_table.h"
#include "platform/ui/docview/command.h"

#include <QKeySequence>
#include <QMainWindow>
#include <QPointer>

#include <map>
#include <string>
#include <string_view>
#include <vector>

class QMenu;

namespace zl::ui {

struct CCreateContext;
class CDocument;
class CView;

class CFrameWnd : public QMainWindow, public CommandTarget {
    Q_OBJECT
public:
    explicit CFrameWnd(QWidget* parent = nullptr);
    ~CFrameWnd() override;

    // OnCreate with `context`; false when it answered -1 (the caller then deletes the frame).
    bool LoadFrame(CCreateContext* context = nullptr);
    // Shows the frame and gives each of its views of `document` its OnInitialUpdate.
    void InitialUpdateFrame(CDocument* document, bool makeVisible = true);
    // `show` as in ShowWindow; -1 the normal show.
    virtual void ActivateFrame(int show = -1);
    void DestroyWindow();
    [[nodiscard]] bool IsDestroyed() const { return m_bDestroyed; }

    // The active view's document, or the frame's own document.
    [[nodiscard]] CDocument* GetActiveDocument() const;
    [[nodiscard]] CView* GetActiveView() const;
    void SetActiveView(CView* view);

    // Lays out the frame's bars and client area again.
    virtual void RecalcLayout();
    // The text of the message pane (pane 0) of the status bar.
    virtual void SetMessageText(std::string_view text);
    // The caption from the document's title.
    virtual void OnUpdateFrameTitle();
    // The tip of tool-bar button `id`; the base takes the command's text. False: no tip.
    virtual bool OnToolTipText(unsigned id, std::string& text);

    // The command route: the active view, its document, this frame, the application.
    [[nodiscard]] std::vector<CommandTarget*> CommandRoute() const;
    // Runs command `id` along the route; false when no target handled it.
    bool RouteCommand(unsigned id);
    void RouteUpdate(CmdUI& ui);
    // Updates the buttons whose commands go along this frame's route (RouteAction), as MFC
    // updates its tool bars when the program is idle. Menus update themselves as they open.
    void UpdateCommandActions();
    // Runs `action`'s command along the route when it is triggered.
    void RouteAction(QAction* action);

    // The menu bar of `menu`: its items run along the route, follow the update handlers each
    // time a menu opens and show their prompts in the status bar.
    void SetMenuTemplate(MenuTemplate menu);
    [[nodiscard]] const MenuTemplate& GetMenuTemplate() const { return m_menu; }
    // The menu and keys for the frame's document: its template's, or those for a container
    // while one holds the document.
    virtual void OnUpdateFrameMenu();
    // The keys of `table` (copied: the caller keeps the table); null: none.
    void SetAccelTable(HACCEL table);
    [[nodiscard]] const AcceleratorTemplate& GetAccelEntries() const { return m_accelerators; }
    // Key `key` of the accelerators, which gives command `id`: true when a command ran.
    bool TranslateAccelerator(unsigned id, const QKeySequence& key);
    // The status-bar prompt of command `id`: its string of the program, up to its "\n".
    [[nodiscard]] virtual std::string GetMessageString(unsigned id) const;
    [[nodiscard]] virtual std::string GetMessageText() const;
    // The pane with commands of its own that holds the focus, when it is not a view.
    [[nodiscard]] CommandTarget* GetFocusTarget() const;

    // Timers by id: setting an id that runs restarts it with the new period.
    bool SetTimer(unsigned id, unsigned milliseconds);
    bool KillTimer(unsigned id);

protected:
    // Creation: the client area (OnCreateClient) and the layout. -1 refuses the frame.
    virtual int OnCreate(CCreateContext* context);
    // The base makes the context's view, when it has one, as the central widget.
    virtual bool OnCreateClient(CCreateContext* context);
    virtual void OnDestroy();
    // Deletes the object (later, from the event loop).
    virtual void PostNcDestroy();
    // The user closes the frame: the document decides, then the document is closed (or the
    // frame destroyed when it shows none).
    virtual void OnClose();
    virtual void OnSize(int cx, int cy);
    virtual void OnTimer(unsigned id);

    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    friend class CDocument;

    CDocument* m_pDocument = nullptr;
    CView* m_pActiveView = nullptr;
    QPointer<QWidget> m_activeViewWidget;  // the active view is gone with it
    bool m_bDestroyed = false;
    std::map<unsigned, int> m_timers;  // our id -> Qt's timer id
    std::vector<QPointer<QAction>> m_routedActions;
    QMetaObject::Connection m_idle;
    QMetaObject::Connection m_focus;
    MenuTemplate m_menu;
    AcceleratorTemplate m_accelerators;
    std::vector<QObject*> m_shortcuts;
    QPointer<QWidget> m_focusTarget;  // the widget of GetFocusTarget
    std::string m_strSavedMessage;    // the message a menu's prompts cover
    bool m_bPromptShown = false;
    QPointer<QObject> m_contextHelp;  // the click that Shift+F1 waits for

    void FollowFocus(QWidget* now);
    // The recent-file list in place of its menu's placeholder item.
    void ShowRecentFiles(QMenu& menu);
    // The frame's own commands: the status bar's toggle, help, and context help.
    void RegisterFrameCommands();
    // Shift+F1: the next click asks for the help of what it lands on.
    void OnContextHelp();
    [[nodiscard]] unsigned HelpResourceId() const;
};

}  // namespace zl::ui
