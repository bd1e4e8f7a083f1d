/*
 * Formats a printf-style message and logs it as one debug line, which the category drops by
 * default because its threshold is info.
 */
#include "framework/registry/registry_trace.h"

#include <QLoggingCategory>

#include <cstdarg>

namespace zl::fw {

namespace {

Q_LOGGING_CATEGORY(lcRegistry, "zl.registry", QtInfoMsg)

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
