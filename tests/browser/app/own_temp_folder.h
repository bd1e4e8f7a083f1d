#pragma once

// While it lives, the system's temporary folder (TMPDIR) is a folder of the test's own, so that
// what the program makes there stays in the test's home; the previous value comes back after.

#include <QByteArray>
#include <QTemporaryDir>
#include <QtGlobal>

namespace zl::test {

class OwnTempFolder {
public:
    OwnTempFolder()
        : m_previous(qgetenv("TMPDIR")), m_hadPrevious(qEnvironmentVariableIsSet("TMPDIR"))
    {
        qputenv("TMPDIR", m_folder.path().toUtf8());
    }
    ~OwnTempFolder()
    {
        if (m_hadPrevious)
            qputenv("TMPDIR", m_previous);
        else
            qunsetenv("TMPDIR");
    }
    OwnTempFolder(const OwnTempFolder&) = delete;
    OwnTempFolder& operator=(const OwnTempFolder&) = delete;

private:
    QTemporaryDir m_folder;
    QByteArray m_previous;
    bool m_hadPrevious;
};

}  // namespace zl::test
