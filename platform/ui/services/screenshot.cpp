/*
 * Saves pictures of windows as PNG files in the folder an environment variable names, and does
 * nothing while it is unset. SaveShotIfWanted picks a name not yet used in the running test and
 * passes it to SaveShot, which puts the test's name in front. SetShotTestName starts a new test by
 * replacing that prefix and forgetting the used names.
 */
#include "platform/ui/services/screenshot.h"

#include "platform/ui/controls/qt_text.h"

#include <QDir>
#include <QPixmap>
#include <QSet>
#include <QWidget>

namespace zl::ui {

namespace {

QString ShotFolder()
{
    return qEnvironmentVariable("ZEPHLINE_SHOTS");
}

// Letters, digits, '-' and '_' survive; anything else becomes '_'.
QString FileStem(const QString& caption)
{
    // An '&' is dropped, not replaced, as it only marks a shortcut letter: "Save &As..." becomes
    // "Save_As___".
    QString stem;
    for (const QChar ch : caption) {
        if (ch.isLetterOrNumber() || ch == u'-' || ch == u'_')
            stem += ch;
        else if (ch != u'&')
            stem += u'_';
    }
    return stem.isEmpty() ? QStringLiteral("dialog") : stem;
}

struct ShotNames {
    QString test;
    QSet<QString> used;  // the names given within the running test
};

ShotNames& Names()
{
    static ShotNames names;
    return names;
}

}  // namespace

void SetShotTestName(std::string_view testName)
{
    Names().test = testName.empty() ? QString() : FileStem(ToQString(testName));
    Names().used.clear();
}

std::string SaveShot(QWidget* window, std::string_view name)
{
    const QString folder = ShotFolder();
    if (folder.isEmpty() || window == nullptr || !QDir().mkpath(folder))
        return {};
    QString stem = FileStem(ToQString(name));
    if (!Names().test.isEmpty())
        stem = Names().test + u'-' + stem;
    const QString path = QDir(folder).filePath(stem + QStringLiteral(".png"));
    if (!window->grab().save(path, "PNG"))
        return {};
    return path.toStdString();
}

void SaveShotIfWanted(QWidget* window)
{
    if (ShotFolder().isEmpty() || window == nullptr)
        return;
    const QString stem = FileStem(window->windowTitle());
    QString name = stem;
    // The first window keeps the plain stem and later ones count from 2, so three boxes titled
    // "Open" give Open, Open-2 and Open-3.
    for (int n = 2; Names().used.contains(name); ++n)
        name = stem + u'-' + QString::number(n);
    Names().used.insert(name);
    // SaveShot runs the name through FileStem again, which leaves it unchanged.
    SaveShot(window, name.toStdString());
}

}  // namespace zl::ui
