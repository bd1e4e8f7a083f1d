#include "engine/commbase.h"

#include "engine/comm_notify.h"
#include "engine/file_transfer_command.h"

#include <algorithm>

namespace zl::engine {

Command* CommBase::GetCurrent() const
{
    return m_queue.size() > 1 ? m_queue[1].get() : nullptr;
}

bool CommBase::HasTransfers() const
{
    for (std::size_t i = 1; i < m_queue.size(); ++i) {
        if (dynamic_cast<const FileTransferCommand*>(m_queue[i].get()) != nullptr)
            return true;
    }
    return false;
}

void CommBase::Retire(std::unique_ptr<Command> command)
{
    // At depth 0 nothing stores the command, so the parameter destroys it on return.
    if (m_dispatchDepth > 0)
        m_retired.push_back(std::move(command));
}

bool CommBase::AddGroup(GroupTag tag, std::vector<std::unique_ptr<Command>> commands)
{
    // This runs before the checks below, so the old groups free their places in the count, and
    // they are gone even if the new group is then refused.
    RemoveGroupsByTag(tag);
    if (m_groupCount >= kMaxGroups || commands.empty())
        return false;
    // A null or already failed command refuses the whole group before anything is queued, so no
    // partial group can get in.
    const bool complete = std::all_of(commands.begin(), commands.end(), [](const auto& command) {
        return command && command->GetState() != CommandState::Failed;
    });
    if (!complete)
        return false;
    for (auto& command : commands) {
        command->m_groupId = m_nextGroupId;
        command->m_groupTag = tag;
        m_queue.push_back(std::move(command));
    }
    ++m_groupCount;
    m_nextGroupId = (m_nextGroupId + 1) % kGroupIdCycle;
    return true;
}

bool CommBase::RemoveGroup(int groupId)
{
    Command* current = GetCurrent();
    if (current == nullptr)
        return true;
    // A started command can't just be erased. It is asked to cancel, and false, as DataCommand
    // returns after asking for an abort, means that it may still be current.
    if (current->GetGroupId() == groupId && current->GetState() != CommandState::New)
        return current->Cancel();
    for (std::size_t i = 1; i < m_queue.size(); ++i) {
        if (m_queue[i]->GetGroupId() == groupId) {
            RemoveWaiting(i);
            return true;
        }
    }
    return true;
}

// Removes the group that begins at `first`, none of whose commands has started.
void CommBase::RemoveWaiting(std::size_t first)
{
    const int groupId = m_queue[first]->GetGroupId();
    std::size_t end = first;
    // With ids 4, 7, 7, 9 and first = 1, end stops at 3 and entries 1 and 2 go.
    while (end < m_queue.size() && m_queue[end]->GetGroupId() == groupId)
        ++end;
    // The commands are moved out first, so the queue and the count are already consistent when
    // Retire may destroy them.
    std::vector<std::unique_ptr<Command>> removed;
    for (std::size_t i = first; i < end; ++i)
        removed.push_back(std::move(m_queue[i]));
    m_queue.erase(m_queue.begin() + static_cast<std::ptrdiff_t>(first),
                  m_queue.begin() + static_cast<std::ptrdiff_t>(end));
    --m_groupCount;
    for (auto& command : removed)
        Retire(std::move(command));
    GroupLeft(groupId, true);
}

void CommBase::RemoveGroupsByTag(GroupTag tag)
{
    if (tag == GroupTag::Independent || GetCurrent() == nullptr)
        return;
    // Each matching group is asked once: a running command may only store its finish, or
    // abort first, and stays current meanwhile. Waiting groups go first, so that cancelling
    // the running one does not start a group that is about to be removed.
    std::vector<int> groups;
    for (std::size_t i = 1; i < m_queue.size(); ++i) {
        const Command& command = *m_queue[i];
        const bool matches = tag == GroupTag::Everything || command.GetGroupTag() == tag;
        // Comparing with the last id is enough because a group's commands are adjacent: 5, 5, 6 is
        // collected as 5, 6.
        if (matches && (groups.empty() || groups.back() != command.GetGroupId()))
            groups.push_back(command.GetGroupId());
    }
    const Command* current = GetCurrent();
    const bool runningMatches = current->GetState() != CommandState::New && !groups.empty() &&
                                groups.front() == current->GetGroupId();
    for (std::size_t i = runningMatches ? 1 : 0; i < groups.size(); ++i)
        RemoveGroup(groups[i]);
    if (runningMatches)
        RemoveGroup(groups.front());
}

bool CommBase::RemoveLastGroup()
{
    if (GetCurrent() == nullptr)
        return true;
    return RemoveGroup(m_queue.back()->GetGroupId());
}

bool CommBase::CancelCurrent()
{
    Command* current = GetCurrent();
    if (current == nullptr)
        return true;
    const DispatchScope scope(*this);
    return current->Cancel();
}

void CommBase::CommandDone(Command& command)
{
    if (&command != GetCurrent())
        return;
    const DispatchScope scope(*this);
    const Request request = command.GetRequest();
    const bool succeeded = command.GetState() == CommandState::Done;
    if (request == kRequestClearHalt)
        m_halted = false;
    else if (m_connected && (!succeeded || request == kRequestHalt))
        m_halted = true;
    if (request != kRequestClearHalt && request != kRequestHalt && m_notify != nullptr)
        m_notify->FreeRequest(!succeeded, request);
    const int groupId = command.GetGroupId();
    const bool endsGroup = !succeeded && command.FailureEndsGroup();
    PopCurrent();
    if (endsGroup) {
        for (std::size_t i = 1; i < m_queue.size(); ++i) {
            if (m_queue[i]->GetGroupId() == groupId) {
                RemoveWaiting(i);
                break;
            }
        }
    }
    StartNext();
}

void CommBase::PopCurrent()
{
    Retire(std::move(m_queue.front()));
    m_queue.pop_front();
    const Command* current = GetCurrent();
    // The group leaves here only if no command of it follows. If some remain after a failure,
    // RemoveWaiting counts the group off instead, so it is counted once.
    if (current == nullptr || current->GetGroupId() != GetHead().GetGroupId()) {
        --m_groupCount;
        GroupLeft(GetHead().GetGroupId(), GetHead().GetState() != CommandState::Done);
    }
}

bool CommBase::StartNext()
{
    Command* current = GetCurrent();
    if (current == nullptr || m_disposing)
        return false;
    const DispatchScope scope(*this);
    if (current->GetState() == CommandState::New) {
        current->Start();
        return true;
    }
    if (current->IsHolding())
        current->Resume();
    return false;
}

}  // namespace zl::engine
