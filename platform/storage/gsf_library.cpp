/*
 * Sends libgsf's log messages through one handler to a Qt logging category and, while a
 * ProblemWatch lives on the thread, counts the problems among them. Initialize has to run first,
 * or the handler is not installed. Each thread has a single record, so watches do not nest: a
 * second one resets the count, and its end stops the counting.
 */
#include "platform/storage/gsf_library.h"

#include <QLoggingCategory>

#include <mutex>

namespace zl::gsf {

namespace {

Q_LOGGING_CATEGORY(lcStorage, "zl.storage", QtWarningMsg)

struct Problems {
    bool watching = false;
    int count = 0;
    std::string first;
};
thread_local Problems t_problems;

void OnLibraryMessage(const gchar* domain, GLogLevelFlags level, const gchar* message, gpointer)
{
    constexpr int kProblem = G_LOG_LEVEL_ERROR | G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING;
    // The counter moves only for a problem seen under a watch; its old value 0 picks out the
    // first, kept up to its line break.
    if (t_problems.watching && (level & kProblem) != 0 && t_problems.count++ == 0) {
        const std::string text = message ? message : "";
        t_problems.first = text.substr(0, text.find('\n'));
    }
    qCDebug(lcStorage, "%s: %s", domain ? domain : "libgsf", message ? message : "");
}

}  // namespace

void Initialize()
{
    static std::once_flag once;
    std::call_once(once, [] {
        gsf_init();
        const auto levels = static_cast<GLogLevelFlags>(G_LOG_LEVEL_MASK | G_LOG_FLAG_FATAL |
                                                        G_LOG_FLAG_RECURSION);
        for (const char* domain : {"libgsf", "libgsf:msole"})
            g_log_set_handler(domain, levels, OnLibraryMessage, nullptr);
    });
}

std::string TakeMessage(GError* error, const char* fallback)
{
    if (!error)
        return fallback;
    // The text is copied before the error that owns it is freed.
    std::string message = error->message ? error->message : fallback;
    g_error_free(error);
    return message;
}

ProblemWatch::ProblemWatch()
{
    t_problems = Problems{true, 0, {}};
}

ProblemWatch::~ProblemWatch()
{
    t_problems = Problems{};
}

bool ProblemWatch::Reported() const
{
    return t_problems.count > 0;
}

const std::string& ProblemWatch::FirstProblem() const
{
    return t_problems.first;
}

}  // namespace zl::gsf
