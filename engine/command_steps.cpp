/*
 * Turns a step of a log-on, a quit or a data item into the words that the debug line of ChangeStep
 * prints. The enumerator's value is the index into the table, so a table keeps the exact order of
 * its enum.
 */
#include "engine/command_steps.h"

#include <array>
#include <cstddef>

namespace zl::engine {

Q_LOGGING_CATEGORY(engineSteps, "zl.engine.steps", QtInfoMsg)

namespace {

constexpr std::array kLoginStepNames = {
    "waiting for passwords",
    "firewall greeting",
    "firewall user",
    "firewall password",
    "asking firewall password",
    "greeting",
    "greeting read",
    "asking login",
    "user",
    "asking password",
    "password",
    "logged on",
    "failed",
};
// Stops the build when a name is missing or surplus, but not when two are swapped. It counts up to
// Failed, which must therefore stay the last enumerator.
static_assert(kLoginStepNames.size() == static_cast<std::size_t>(LoginStep::Failed) + 1);

constexpr std::array kQuitStepNames = {"sent", "answered", "dropped", "closed"};
static_assert(kQuitStepNames.size() == static_cast<std::size_t>(QuitStep::Closed) + 1);

constexpr std::array kDataStepNames = {"setting up", "verb sent", "moving", "failed",
                                       "draining",   "ending",    "ended"};
static_assert(kDataStepNames.size() == static_cast<std::size_t>(DataStep::Ended) + 1);

}  // namespace

const char* StepName(LoginStep step)
{
    return kLoginStepNames[static_cast<std::size_t>(step)];
}

const char* StepName(QuitStep step)
{
    // QuitStep::Dropped has the value 2 and so gives "dropped", the third name.
    return kQuitStepNames[static_cast<std::size_t>(step)];
}

const char* StepName(DataStep step)
{
    return kDataStepNames[static_cast<std::size_t>(step)];
}

}  // namespace zl::engine
