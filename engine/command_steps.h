#pragma once

// The steps of a log-on, of a quit and of a data command's item. Each change of step is one line under the logging
// category "zl.engine.steps" ("from -> to"), which is off unless QT_LOGGING_RULES turns it on.

#include <QLoggingCategory>

namespace zl::engine {

Q_DECLARE_LOGGING_CATEGORY(engineSteps)

enum class LoginStep {
    WaitingForPasswords,  // the session's record waits for the secret store
    FirewallGreeting,     // the firewall's greeting is awaited
    FirewallUser,         // USER sent to the firewall
    FirewallPassword,     // PASS sent to the firewall
    AskingFirewallPassword,
    Greeting,      // the site's greeting is awaited
    GreetingRead,  // its first line is read, the rest of it is awaited
    AskingLogin,
    User,  // USER sent
    AskingPassword,
    Password,  // PASS sent
    LoggedOn,
    Failed,
};

enum class QuitStep {
    Sent,      // QUIT sent: its 221 and the close are awaited
    Answered,  // the 221 came, the close is awaited
    Dropped,   // the close came, the 221 is awaited
    Closed,
};

// One item of a listing, retrieve or store. A failed item still ends through the server's
// replies and the close of the data connection.
enum class DataStep {
    SettingUp,  // TYPE, PASV or PORT: the verb has not gone out
    VerbSent,   // the verb is out, the data connection is not up yet
    Moving,     // the data connection is up and the local file open: bytes move
    Failed,     // the item cannot end well; no data connection is up yet
    Draining,   // the item cannot end well; what still comes is read and dropped
    Ending,     // the sockets and the local file close and the end is reported
    Ended,
};

[[nodiscard]] const char* StepName(LoginStep step);
[[nodiscard]] const char* StepName(QuitStep step);
[[nodiscard]] const char* StepName(DataStep step);

// Moves `step` to `to`, with its debug line.
template <typename Step>
void ChangeStep(Step& step, Step to)
{
    if (step == to)
        return;
    qCDebug(engineSteps, "%s -> %s", StepName(step), StepName(to));
    step = to;
}

}  // namespace zl::engine
