#include "browser/ui/roll_data_source.h"

#include "platform/ui/controls/qt_text.h"

namespace zl::browser {

namespace {

constexpr QLatin1String kPlainText("text/plain");

}  // namespace

RollDataSource::RollDataSource(const char* text) : m_strText(text != nullptr ? text : "")
{
}

bool RollDataSource::hasFormat(const QString& mimeType) const
{
    return mimeType == kPlainText;
}

QStringList RollDataSource::formats() const
{
    return {QString(kPlainText)};
}

QVariant RollDataSource::retrieveData(const QString& mimeType, QMetaType) const
{
    if (mimeType != kPlainText || m_strText.empty())
        return {};
    return ui::ToQString(m_strText);
}

}  // namespace zl::browser
