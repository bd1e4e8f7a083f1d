#include "platform/app/launcher.h"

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
        return QProcess::startDetached(QString::fromStdString(program), list);
    }
};

DetachedLauncher realLauncher;
Launcher* current = &realLauncher;

}  // namespace

Launcher& launcher()
{
    return *current;
}

Launcher* setLauncher(Launcher* replacement)
{
    Launcher* previous = current;
    current = replacement ? replacement : &realLauncher;
    return previous;
}

}  // namespace zl
