/*
 * Formats a printf-style message and writes it to Qt's debug output; noquote keeps the quotes and
 * backslashes of paths from being escaped.
 */
#include "framework/registry/registry_trace.h"

#include <QDebug>

#include <cstdarg>

namespace zl::fw {

void TraceRegistryError(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const QString line = QString::vasprintf(format, args);
    va_end(args);
    qDebug().noquote() << line;
}

}  // namespace zl::fw
