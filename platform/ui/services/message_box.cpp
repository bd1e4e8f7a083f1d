/*
 * Shows Win32-style message boxes through a service that can be swapped. The free functions at the
 * end fill in the caption and the parent, then call the service Current() points to, or the static
 * Linux one while that pointer is null. The Linux service turns the MB_ bits into QMessageBox
 * buttons and an icon, runs the box modally and maps the clicked button back to its ID code.
 */
#include "platform/ui/services/message_box.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/modal_run.h"
#include "platform/ui/docview/win_app.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <utility>
#include <vector>

namespace zl::ui {

namespace {

struct ButtonSpec {
    QMessageBox::StandardButton button;
    int result;
};

// The order of each list matters: Show reads the default-button bits as a position in it. A type
// outside the listed cases gets a lone OK.
std::vector<ButtonSpec> Buttons(unsigned type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
        return {{QMessageBox::Abort, IDABORT},
                {QMessageBox::Retry, IDRETRY},
                {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
        return {
            {QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

QMessageBox::Icon IconOf(unsigned type)
{
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: return QMessageBox::Critical;
    case MB_ICONQUESTION: return QMessageBox::Question;
    case MB_ICONEXCLAMATION: return QMessageBox::Warning;
    case MB_ICONASTERISK: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
    }
}

// Swallows Esc and the request to close, for a box that has no answer for them.
class EscapeIgnorer : public QObject {
protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // ignore() keeps the window open, and returning true stops the box from handling the event
        // itself. Both are needed, as QMessageBox would otherwise act on the close.
        if (event->type() == QEvent::Close) {
            event->ignore();
            return true;
        }
        // Only Escape is held back; other keys still reach the box, so Enter and the button
        // shortcuts go on working.
        if (event->type() == QEvent::KeyPress)
            return static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        return false;
    }
};

class LinuxMessageBoxes : public MessageBoxService {
public:
    int Show(QWidget* parent, const std::string& text, const std::string& caption,
             unsigned type) override
    {
        QMessageBox box(IconOf(type), QString::fromStdString(caption), QString::fromStdString(text),
                        QMessageBox::NoButton, parent);
        // Each added button is kept beside its result code, so that the pointer Qt reports after
        // the run can be turned back into an ID.
        const std::vector<ButtonSpec> buttons = Buttons(type);
        std::vector<std::pair<QAbstractButton*, int>> results;
        for (const ButtonSpec& spec : buttons)
            results.emplace_back(box.addButton(spec.button), spec.result);
        // The default button is a zero-based number in bits 8 to 11. MB_YESNO with MB_DEFBUTTON2
        // (0x100) gives 1, which picks No. A number past the last button sets no default here and
        // leaves the choice to Qt.
        const std::size_t defaultIndex = (type & MB_DEFMASK) >> 8;
        if (defaultIndex < results.size())
            box.setDefaultButton(static_cast<QPushButton*>(results[defaultIndex].first));
        // Esc answers Cancel where there is one, as Win32's boxes do; a lone OK answers OK.
        // Any other box ignores Esc and the close button, where Qt would take No or Abort.
        QAbstractButton* escape = nullptr;
        for (const auto& [button, result] : results) {
            if (result == IDCANCEL || results.size() == 1)
                escape = button;
        }
        // Installing a filter does not pass ownership, so it lives in this scope, outside the
        // branch, to last through RunModal.
        EscapeIgnorer ignoreEscape;
        if (escape != nullptr)
            box.setEscapeButton(escape);
        else
            box.installEventFilter(&ignoreEscape);
        // Sounded before RunModal, which holds this call until the box is done. A box without icon
        // bits stays silent.
        if (type & MB_ICONMASK)
            Beep(type & MB_ICONMASK);
        RunModal(&box);
        for (const auto& [button, result] : results) {
            if (box.clickedButton() == button)
                return result;
        }
        // Reached when no listed button was clicked, so a caller can get IDCANCEL even from a box
        // that has no Cancel button.
        return IDCANCEL;
    }

    // Qt has one application beep, so the icon type makes no difference to the sound.
    void Beep(unsigned) override { QApplication::beep(); }
};

LinuxMessageBoxes& Linux()
{
    static LinuxMessageBoxes service;
    return service;
}

// Returns a reference to the pointer itself, so that SetMessageBoxService can replace it in place.
MessageBoxService*& Current()
{
    static MessageBoxService* service = nullptr;
    return service;
}

std::string ApplicationName()
{
    QString name = QGuiApplication::applicationDisplayName();
    return name.toStdString();
}

}  // namespace

MessageBoxService& MessageBoxes()
{
    return Current() != nullptr ? *Current() : Linux();
}

// Only the pointer is stored: the caller keeps ownership and must keep the service alive until
// another one replaces it.
MessageBoxService* SetMessageBoxService(MessageBoxService* service)
{
    return std::exchange(Current(), service);
}

int MessageBox(QWidget* parent, std::string_view text, std::string_view caption, unsigned type)
{
    const std::string title = caption.empty() ? ApplicationName() : std::string(caption);
    return MessageBoxes().Show(OwnerOrMainWnd(parent), std::string(text), title, type);
}

// With no active window the parent is null, and MessageBox then falls back to the main window.
int AfxMessageBox(std::string_view text, unsigned type)
{
    return MessageBox(QApplication::activeWindow(), text, {}, type);
}

void MessageBeep(unsigned type)
{
    MessageBoxes().Beep(type);
}

}  // namespace zl::ui
