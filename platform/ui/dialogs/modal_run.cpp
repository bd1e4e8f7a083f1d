#include "platform/ui/dialogs/modal_run.h"

#include "platform/ui/services/screenshot.h"

#include <QDialog>
#include <QPointer>
#include <QTimer>

namespace zl::ui {

namespace {
ModalObserver& Observer()
{
    static ModalObserver observer;
    return observer;
}
}  // namespace

ModalObserver SetModalObserver(ModalObserver observer)
{
    ModalObserver previous = std::move(Observer());
    Observer() = std::move(observer);
    return previous;
}

int RunModal(QDialog* dialog)
{
    QPointer<QDialog> guard(dialog);
    QTimer::singleShot(0, dialog, [guard] {
        if (!guard || !guard->isVisible())
            return;
        SaveShotIfWanted(guard);
        if (ModalObserver observer = Observer())
            observer(guard);
    });
    return dialog->exec();
}

}  // namespace zl::ui
