#include "platform/ui/docview/command.h"

#include "platform/ui/controls/qt_text.h"

#include <QAction>
#include <QActionGroup>

namespace zl::ui {

namespace {
constexpr const char* kCommandProperty = "commandId";
}

ActionCmdUI::ActionCmdUI(QAction* action) : CmdUI(CommandIdOf(action)), m_action(action)
{
}

void ActionCmdUI::Enable(bool on)
{
    m_action->setEnabled(on);
}

void ActionCmdUI::SetCheck(int check)
{
    m_action->setCheckable(true);
    m_action->setChecked(check != 0);
}

void ActionCmdUI::SetRadio(bool on)
{
    // An action in an exclusive group is drawn with a radio mark.
    if (m_action->actionGroup() == nullptr) {
        auto* group = new QActionGroup(m_action);
        group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
        group->addAction(m_action);
    }
    SetCheck(on ? 1 : 0);
}

void ActionCmdUI::SetText(std::string_view text)
{
    m_action->setText(ToQString(text));
}

void CommandTarget::OnCommandId(unsigned id, std::function<void()> handler)
{
    m_handlers[id] = std::move(handler);
}

void CommandTarget::OnUpdateCommandUI(unsigned id, std::function<void(CmdUI&)> handler)
{
    m_updates[id] = std::move(handler);
}

bool CommandTarget::ExecuteCommand(unsigned id)
{
    const auto it = m_handlers.find(id);
    if (it == m_handlers.end())
        return false;
    it->second();
    return true;
}

bool CommandTarget::UpdateCommand(CmdUI& ui)
{
    const auto it = m_updates.find(ui.m_nID);
    if (it == m_updates.end())
        return false;
    it->second(ui);
    return true;
}

bool CommandTarget::HandlesCommand(unsigned id) const
{
    return m_handlers.count(id) != 0;
}

void CommandRouter::SetRoute(std::vector<CommandTarget*> targets)
{
    m_route = std::move(targets);
}

bool CommandRouter::Execute(unsigned id) const
{
    for (CommandTarget* target : m_route) {
        if (target->ExecuteCommand(id))
            return true;
    }
    return false;
}

void CommandRouter::Update(CmdUI& ui) const
{
    for (CommandTarget* target : m_route) {
        if (target->UpdateCommand(ui))
            return;
    }
    for (CommandTarget* target : m_route) {
        if (target->HandlesCommand(ui.m_nID)) {
            ui.Enable(true);
            return;
        }
    }
    ui.Enable(false);
}

void CommandRouter::UpdateActions(const std::vector<QAction*>& actions) const
{
    for (QAction* action : actions) {
        if (CommandIdOf(action) == 0)
            continue;
        ActionCmdUI ui(action);
        Update(ui);
    }
}

unsigned CommandIdOf(const QAction* action)
{
    return action != nullptr ? action->property(kCommandProperty).toUInt() : 0;
}

void SetCommandId(QAction* action, unsigned id)
{
    action->setProperty(kCommandProperty, id);
}

}  // namespace zl::ui
