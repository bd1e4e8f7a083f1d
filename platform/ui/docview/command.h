#pragma once

// Commands by numeric id: command targets hold handlers and update handlers (MFC's ON_COMMAND
// and ON_UPDATE_COMMAND_UI); a router asks its targets in routing order. A command that no
// target handles is disabled.

#include <functional>
#include <map>
#include <string_view>
#include <vector>

class QAction;

namespace zl::ui {

// What an update handler sets on a menu item or tool-bar button.
class CmdUI {
public:
    explicit CmdUI(unsigned id) : m_nID(id) {}
    virtual ~CmdUI() = default;

    virtual void Enable(bool on = true) = 0;
    // 0 unchecked, 1 checked.
    virtual void SetCheck(int check = 1) = 0;
    // A check shown as a radio mark.
    virtual void SetRadio(bool on = true) = 0;
    virtual void SetText(std::string_view text) = 0;

    const unsigned m_nID;
};

// CmdUI over a QAction (a menu item or a tool-bar button).
class ActionCmdUI : public CmdUI {
public:
    explicit ActionCmdUI(QAction* action);

    void Enable(bool on = true) override;
    void SetCheck(int check = 1) override;
    void SetRadio(bool on = true) override;
    void SetText(std::string_view text) override;

private:
    QAction* m_action;
};

class CommandTarget {
public:
    virtual ~CommandTarget() = default;

    void OnCommandId(unsigned id, std::function<void()> handler);
    void OnUpdateCommandUI(unsigned id, std::function<void(CmdUI&)> handler);

    // Runs the handler of `id`; false when this target has none.
    virtual bool ExecuteCommand(unsigned id);
    // Runs the update handler of `ui`'s id; false when this target has none.
    virtual bool UpdateCommand(CmdUI& ui);
    [[nodiscard]] virtual bool HandlesCommand(unsigned id) const;

private:
    std::map<unsigned, std::function<void()>> m_handlers;
    std::map<unsigned, std::function<void(CmdUI&)>> m_updates;
};

class CommandRouter {
public:
    // The targets in routing order (the view, the document, the frame, the application).
    void SetRoute(std::vector<CommandTarget*> targets);

    // The first target with a handler runs it; false when none has one.
    bool Execute(unsigned id) const;
    // The first target with an update handler decides; without one, the item is enabled
    // when some target handles the command and disabled otherwise.
    void Update(CmdUI& ui) const;
    // Updates every action that carries a command id.
    void UpdateActions(const std::vector<QAction*>& actions) const;

private:
    std::vector<CommandTarget*> m_route;
};

// The command id that an action carries (0: none).
[[nodiscard]] unsigned CommandIdOf(const QAction* action);
void SetCommandId(QAction* action, unsigned id);

}  // namespace zl::ui
