#include "tests/framework/trace_capture.h"

#include <QLoggingCategory>
#include <QString>
#include <QtGlobal>

namespace {

std::vector<std::string> g_lines;
QtMessageHandler g_previous = nullptr;

void collect(QtMsgType, const QMessageLogContext&, const QString& message)
{
    g_lines.push_back(message.toStdString());
}

}  // namespace

TraceCapture::TraceCapture()
{
    g_lines.clear();
    g_previous = qInstallMessageHandler(collect);
    // The traces' categories are off unless turned on.
    QLoggingCategory::setFilterRules(QStringLiteral("zl.*.debug=true"));
}

TraceCapture::~TraceCapture()
{
    QLoggingCategory::setFilterRules({});
    qInstallMessageHandler(g_previous);
}

const std::vector<std::string>& TraceCapture::lines() const
{
    return g_lines;
}

void TraceCapture::clear()
{
    g_lines.clear();
}
