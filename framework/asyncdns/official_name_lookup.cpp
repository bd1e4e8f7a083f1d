#include "framework/asyncdns/official_name_lookup.h"

#include "framework/asyncdns/host_resolver.h"

#include <QCoreApplication>
#include <QMetaObject>
#include <QThreadPool>

namespace zl::fw {

void LookUpOfficialName(const std::string& host, std::function<void(const std::string&)> answer)
{
    // The application waits for the global pool's tasks before it goes, so `app` outlives them.
    QCoreApplication* app = QCoreApplication::instance();
    QThreadPool::globalInstance()->start(
        [host, resolver = CurrentHostResolver(), answer = std::move(answer), app] {
            std::string official = resolver->CanonicalName(host);
            QMetaObject::invokeMethod(
                app, [answer, official = std::move(official)] { answer(official); },
                Qt::QueuedConnection);
        });
}

}  // namespace zl::fw
