// The frame's menu bar, its accelerator keys with their gate, the menus' status-bar prompts
// and the pane that holds the focus.

#include "platform/app/recent_file_list.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/document.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/ole_server_doc.h"
#include "platform/ui/docview/single_doc_template.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/help_service.h"
#include "platform/ui/services/menu.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>

#include <array>

namespace zl::ui {

namespace {

// What a key's command would show, asked before the key runs it. An update handler that
// only sets a mark leaves the command enabled.
class ProbeCmdUI : public CmdUI {
public:
    explicit ProbeCmdUI(unsigned id) : CmdUI(id) {}
    void Enable(bool on) override { enabled = on; }
    void SetCheck(int) override {}
    void SetRadio(bool) override {}
    void SetText(std::string_view) override {}
    bool enabled = true;
};

// The keys that edit what has the focus rather than the document.
bool IsEditKey(const QKeySequence& key)
{
    static const std::array<QKeySequence, 5> keys = {
        QKeySequence(Qt::CTRL | Qt::Key_C), QKeySequence(Qt::CTRL | Qt::Key_V),
        QKeySequence(Qt::CTRL | Qt::Key_A), QKeySequence(Qt::Key_Delete),
        QKeySequence(Qt::SHIFT | Qt::Key_Insert)};
    return std::find(keys.begin(), keys.end(), key) != keys.end();
}

bool IsEditField(const QWidget* widget)
{
    return qobject_cast<const QLineEdit*>(widget) != nullptr ||
           qobject_cast<const QTextEdit*>(widget) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(widget) != nullptr ||
           qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

QKeySequence KeyOf(const QKeyEvent& event)
{
    return QKeySequence(event.keyCombination());
}

// Keeps the edit keys with a focused edit field: the field takes them before any shortcut.
class EditKeyGuard : public QObject {
public:
    static void Install()
    {
        static EditKeyGuard* guard = nullptr;
        if (guard == nullptr && qApp != nullptr) {
            guard = new EditKeyGuard(qApp);
            qApp->installEventFilter(guard);
        }
    }

protected:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::ShortcutOverride && watched->isWidgetType() &&
            IsEditField(static_cast<QWidget*>(watched)) &&
            IsEditKey(KeyOf(*static_cast<QKeyEvent*>(event))))
            event->accept();
        return false;
    }
};

// Takes the next click (or Escape) of context-help mode and deletes itself.
class ContextHelpClick : public QObject {
public:
    ContextHelpClick(CFrameWnd* frame, unsigned resourceId) : QObject(frame), m_id(resourceId)
    {
        QApplication::setOverrideCursor(Qt::WhatsThisCursor);
        qApp->installEventFilter(this);
    }
    ~ContextHelpClick() override { QApplication::restoreOverrideCursor(); }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            deleteLater();
            return true;
        }
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const auto* press = static_cast<QMouseEvent*>(event);
        const unsigned command = CommandAt(press->globalPosition().toPoint());
        qApp->removeEventFilter(this);
        deleteLater();
        if (WinApp* app = AfxGetApp())
            app->WinHelp(command != 0 ? 0x10000 + command : 0x20000 + m_id, HELP_CONTEXT);
        return true;
    }

private:
    // The command of the button or menu item under `point`, 0 when none.
    unsigned CommandAt(QPoint point) const
    {
        QWidget* widget = QApplication::widgetAt(point);
        if (auto* menu = qobject_cast<QMenu*>(widget))
            return CommandIdOf(menu->actionAt(menu->mapFromGlobal(point)));
        if (auto* button = qobject_cast<QToolButton*>(widget))
            return CommandIdOf(button->defaultAction());
        return 0;
    }

    unsigned m_id;
};

}  // namespace

void CFrameWnd::RegisterFrameCommands()
{
    OnCommandId(ID_VIEW_STATUS_BAR, [this] {
        if (QStatusBar* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly))
            bar->setVisible(bar->isHidden());
    });
    OnUpdateCommandUI(ID_VIEW_STATUS_BAR, [this](CmdUI& ui) {
        const QStatusBar* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
        ui.Enable(bar != nullptr);
        ui.SetCheck(bar != nullptr && !bar->isHidden() ? 1 : 0);
    });
    OnCommandId(ID_HELP, [this] {
        if (WinApp* app = AfxGetApp())
            app->WinHelp(0x20000 + HelpResourceId(), HELP_CONTEXT);
    });
    OnCommandId(ID_CONTEXT_HELP, [this] { OnContextHelp(); });
    // F6 and Shift+F6 go from pane to pane.
    OnCommandId(ID_NEXT_PANE, [this] { focusNextPrevChild(true); });
    OnCommandId(ID_PREV_PANE, [this] { focusNextPrevChild(false); });
}

unsigned CFrameWnd::HelpResourceId() const
{
    const CDocument* document = GetActiveDocument();
    const CSingleDocTemplate* docTemplate = document != nullptr ? document->GetDocTemplate()
                                                                : nullptr;
    return docTemplate != nullptr ? docTemplate->GetResourceId() : 0;
}

void CFrameWnd::OnContextHelp()
{
    if (!m_contextHelp)
        m_contextHelp = new ContextHelpClick(this, HelpResourceId());
}

void CFrameWnd::OnUpdateFrameMenu()
{
    CDocument* document = GetActiveDocument();
    CSingleDocTemplate* docTemplate = document != nullptr ? document->GetDocTemplate() : nullptr;
    if (docTemplate == nullptr)
        return;
    const auto* server = dynamic_cast<const COleServerDoc*>(document);
    if (server != nullptr && server->IsEmbedded() && !docTemplate->m_menuEmbedding.empty()) {
        SetMenuTemplate(docTemplate->m_menuEmbedding);
        SetAccelTable(docTemplate->m_hAccelEmbedding);
        return;
    }
    SetMenuTemplate(docTemplate->GetMenu());
    SetAccelTable(docTemplate->GetAccelTable());
}

void CFrameWnd::SetMenuTemplate(MenuTemplate menu)
{
    m_menu = std::move(menu);
    MenuCommands commands;
    commands.execute = [this](unsigned id) { RouteCommand(id); };
    commands.update = [this](CmdUI& ui) { RouteUpdate(ui); };
    commands.hover = [this](unsigned id) {
        if (!m_bPromptShown) {
            m_strSavedMessage = GetMessageText();
            m_bPromptShown = true;
        }
        SetMessageText(id != 0 ? GetMessageString(id) : std::string());
    };
    BuildMenuBar(menuBar(), m_menu, commands);
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        const QList<QAction*> actions = menu->actions();
        if (std::any_of(actions.begin(), actions.end(),
                        [](const QAction* a) { return CommandIdOf(a) == ID_FILE_MRU_FILE1; }))
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { ShowRecentFiles(*menu); });
        connect(menu, &QMenu::aboutToHide, this, [this] {
            if (!m_bPromptShown)
                return;
            m_bPromptShown = false;
            SetMessageText(m_strSavedMessage);
        });
    }
    menuBar()->setVisible(!m_menu.empty());
}

void CFrameWnd::ShowRecentFiles(QMenu& menu)
{
    // The placeholder stays as the first entry; the others are made afresh each time.
    QAction* first = nullptr;
    for (QAction* action : menu.actions()) {
        const unsigned id = CommandIdOf(action);
        if (id < ID_FILE_MRU_FILE1 || id >= ID_FILE_MRU_FILE1 + kMaxRecentFiles)
            continue;
        if (first == nullptr)
            first = action;
        else
            delete action;
    }
    if (first == nullptr)
        return;
    const RecentFileList* list = AfxGetApp() != nullptr ? AfxGetApp()->GetRecentFileList()
                                                        : nullptr;
    const int count = list != nullptr ? list->GetSize() : 0;
    if (count == 0 || (*list)[0].empty()) {
        first->setText(QStringLiteral("Recent File"));
        first->setEnabled(false);
        return;
    }
    const int index = static_cast<int>(menu.actions().indexOf(first));
    QAction* before = index + 1 < menu.actions().size() ? menu.actions()[index + 1] : nullptr;
    for (int i = 0; i < count && !(*list)[i].empty(); ++i) {
        const QString text = QStringLiteral("&%1 %2").arg(i + 1).arg(
            ToQString((*list)[i]).replace(QLatin1Char('&'), QStringLiteral("&&")));
        QAction* action = first;
        if (i == 0) {
            first->setText(text);
        } else {
            action = new QAction(text, &menu);
            SetCommandId(action, ID_FILE_MRU_FILE1 + static_cast<unsigned>(i));
            menu.insertAction(before, action);
            const unsigned id = ID_FILE_MRU_FILE1 + static_cast<unsigned>(i);
            connect(action, &QAction::triggered, this, [this, id] { RouteCommand(id); });
        }
        action->setEnabled(true);
    }
}

void CFrameWnd::SetAccelTable(HACCEL table)
{
    for (QObject* shortcut : m_shortcuts)
        delete shortcut;
    m_shortcuts.clear();
    m_accelerators = AcceleratorEntries(table);
    EditKeyGuard::Install();
    for (const ACCEL& entry : m_accelerators) {
        const QKeySequence key = QKeySequence::fromString(ToQString(entry.key),
                                                          QKeySequence::PortableText);
        if (key.isEmpty())
            continue;
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        const unsigned id = entry.cmd;
        connect(shortcut, &QShortcut::activated, this,
                [this, id, key] { TranslateAccelerator(id, key); });
        m_shortcuts.push_back(shortcut);
    }
}

bool CFrameWnd::TranslateAccelerator(unsigned id, const QKeySequence& key)
{
    if (IsEditKey(key)) {
        if (IsEditField(QApplication::focusWidget()))
            return false;
        // The log's own keys go to the log alone, never to the document behind it.
        if (CommandTarget* pane = GetFocusTarget()) {
            ProbeCmdUI probe(id);
            if (!pane->UpdateCommand(probe))
                probe.enabled = pane->HandlesCommand(id);
            return probe.enabled && pane->ExecuteCommand(id);
        }
    }
    ProbeCmdUI probe(id);
    RouteUpdate(probe);
    return probe.enabled && RouteCommand(id);
}

std::string CFrameWnd::GetMessageString(unsigned id) const
{
    // Every recent file shares the first one's prompt.
    if (id > ID_FILE_MRU_FILE1 && id < ID_FILE_MRU_FILE1 + kMaxRecentFiles)
        id = ID_FILE_MRU_FILE1;
    char buffer[512];
    if (LoadString(ProgramModule(), id, buffer, sizeof buffer) <= 0)
        return {};
    const std::string_view text(buffer);
    return std::string(text.substr(0, text.find('\n')));
}

std::string CFrameWnd::GetMessageText() const
{
    const auto* bar = findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly);
    return bar != nullptr ? bar->currentMessage().toStdString() : std::string();
}

CommandTarget* CFrameWnd::GetFocusTarget() const
{
    return m_focusTarget ? dynamic_cast<CommandTarget*>(m_focusTarget.data()) : nullptr;
}

void CFrameWnd::FollowFocus(QWidget* now)
{
    // The menus take the keyboard while they are open: the pane that had it stays in charge.
    if (now == nullptr || qobject_cast<QMenuBar*>(now) != nullptr ||
        qobject_cast<QMenu*>(now) != nullptr || !isAncestorOf(now))
        return;
    m_focusTarget = nullptr;
    for (QWidget* widget = now; widget != nullptr && widget != this;
         widget = widget->parentWidget()) {
        if (auto* view = dynamic_cast<CView*>(widget)) {
            SetActiveView(view);
            return;
        }
        if (dynamic_cast<CommandTarget*>(widget) != nullptr) {
            m_focusTarget = widget;
            return;
        }
    }
}

}  // namespace zl::ui
