#include "setup/title_font.h"

#include "setup/setup_strings.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>

namespace zl::setup {

namespace {

// The family the font configuration gives for a serif request, when the database lists it;
// else the first listed family that names itself a serif one.
QString SerifFamily(const QStringList& families)
{
    QFont probe;
    probe.setStyleHint(QFont::Serif);
    probe.setFamilies({QStringLiteral("serif")});
    const QString resolved = QFontInfo(probe).family();
    if (families.contains(resolved, Qt::CaseInsensitive))
        return resolved;
    for (const QString& family : families) {
        if (family.contains(QStringLiteral("Serif"), Qt::CaseInsensitive) &&
            !family.contains(QStringLiteral("Sans"), Qt::CaseInsensitive))
            return family;
    }
    return {};
}

}  // namespace

QFont TitleFont()
{
    const QStringList families = QFontDatabase::families();
    const QString face = QString::fromStdString(SetupString(kStrTitleFontFace));
    QFont font;
    if (families.contains(face, Qt::CaseInsensitive))
        font.setFamily(face);
    else if (const QString serif = SerifFamily(families); !serif.isEmpty())
        font.setFamily(serif);
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(30);
    font.setWeight(QFont::Normal);
    return font;
}

}  // namespace zl::setup
