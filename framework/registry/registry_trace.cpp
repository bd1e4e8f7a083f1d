#include "framework/registry/registry_trace.h"

#include <QDebug>
#include <QLoggingCategory>

#include <cstdarg>

namespace zl::fw {

namespace {

// Off unless asked for (QT_LOGGING_RULES="zl.registry.debug=true"): a missing value is the
// usual answer on a first start and no news to the user.
Q_LOGGING_CATEGORY(lcRegistry, "zl.registry", QtWarningMsg)

}  // namespace

void TraceRegistryError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QString line = QString::vasprintf(format, args);
    va_end(args);
    qCDebug(lcRegistry).noquote() << line;
}

}  // namespace zl::fw
