// The two pages of the add-modem wizard and the port page's picture.

#include "dialing/wizard_templates.h"

#include "dialing/dialing_ids.h"
#include "dialing/modem_icons.h"
#include "platform/module/module_table.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/services/bitmaps.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

using namespace zl::dialing;
using zl::ui::DialogBuilder;

void BuildModemSelection(QWidget* page)
{
    DialogBuilder b(page, "Install New Modem");
    DialogBuilder top = b.Row();
    top.Icon(0, zl::ui::SystemIcon::Application)->setPixmap(ModemIcon().pixmap(32));
    top.Text(IDC_WIZ_PROMPT, "\nClick on the manufacturer and model of your modem.");
    DialogBuilder lists = b.Row();
    DialogBuilder vendors = lists.Group("Manufacturers:");
    vendors.List(IDC_WIZ_VENDORS)->setMinimumSize(180, 160);
    DialogBuilder models = lists.Group("Models:");
    models.List(IDC_WIZ_MODELS)->setMinimumSize(240, 160);
}

void BuildModemPort(QWidget* page)
{
    DialogBuilder b(page, "Install New Modem");
    DialogBuilder body = b.Row();
    body.Text(IDC_WIZ_PICTURE, "");
    DialogBuilder right = body.Group("");
    right.Text(0, "You have selected the following modem:");
    right.Edit(IDC_WIZ_MODEL_NAME)->SetReadOnly();
    right.Text(0, "Select the port to use with this modem:");
    right.List(IDC_WIZ_PORTS, true)->setMinimumHeight(120);
    right.Text(IDC_WIZ_PORT_NOTE, "")->setWordWrap(true);
}

// The port page's picture: a modem with its cable, drawn for this library.
QPixmap PortPicture()
{
    QPixmap picture(96, 120);
    picture.fill(QColor(0, 128, 128));
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(220, 220, 210));
    painter.setPen(QPen(Qt::black, 2));
    painter.drawRoundedRect(14, 64, 68, 24, 4, 4);
    painter.setBrush(Qt::green);
    // Four lamps 12 pixels apart, with left edges at 22, 34, 46 and 58, so the row stays inside
    // the body, which spans 14 to 82.
    for (int i = 0; i < 4; ++i)
        painter.drawEllipse(22 + i * 12, 80, 5, 5);
    // Without this the open cable path would be filled with the lamps' green.
    painter.setBrush(Qt::NoBrush);
    painter.drawPath([] {
        QPainterPath cable;
        // Starts at the middle of the body's top edge: 14 + 68 / 2 = 48.
        cable.moveTo(48, 64);
        cable.cubicTo(48, 30, 80, 40, 80, 12);
        return cable;
    }());
    return picture;
}

// Built during static initialisation, before any widget can exist, so only the builder's address
// is passed here.
const zl::ModuleDialog selection{IDD_WIZ_MODEM_SELECTION, &BuildModemSelection};
const zl::ModuleDialog port{IDD_WIZ_MODEM_PORT, &BuildModemPort};

}  // namespace

namespace zl::dialing {

// Pictures need a running application; the port page registers it before its first use.
void RegisterWizardPicture()
{
    // The static runs the lambda once, however many port pages are created.
    static const bool registered = [] {
        ui::RegisterBitmap(LinkedLibraryModule(), IDB_WIZ_PORT, PortPicture());
        return true;
    }();
    static_cast<void>(registered);
}

}  // namespace zl::dialing
