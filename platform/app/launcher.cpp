/*
 * Starts programs through QProcess behind the Launcher interface, while launcher() and
 * setLauncher() share one slot that decides which object serves the callers.
 */
#include "platform/app/launcher.h"

#include "platform/app/service_slot.h"

#include <QProcess>
#include <QString>
#include <QStringList>

namespace zl {

namespace {

class DetachedLauncher : public Launcher {
public:
    bool Start(const std::string& program, const std::vector<std::string>& arguments) override
    {
        if (program.empty())
            return false;
        QStringList list;
        for (const std::string& argument : arguments)
            list << QString::fromStdString(argument);
        // What the program prints is its own: none of it on this program's terminal.
        QProcess process;
        process.setProgram(QString::fromStdString(program));
        process.setArguments(list);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        // The result tells only whether the start worked, not how the program ended. The child
        // does not depend on the local QProcess, which is destroyed on return.
        return process.startDetached();
    }
};

ServiceSlot<Launcher>& Slot()
{
    return LastingSlot<Launcher, DetachedLauncher>();
}

}  // namespace

Launcher& launcher()
{
    return Slot().Get();
}

// The slot stores just the pointer, so the caller keeps ownership and must keep the replacement
// alive while it is installed.
Launcher* setLauncher(Launcher* replacement)
{
    return Slot().Set(replacement);
}

}  // namespace zl
