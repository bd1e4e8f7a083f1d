/*
 * Shows a single wizard page that exchanges one text field with m_strURL and has a picture painted
 * in code. The picture is registered under a bitmap id before the base class is constructed with
 * that id.
 */
#include "browser/ui/ftp_wizard_page.h"

#include "browser/ui/small_dialog_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/services/bitmaps.h"

#include <QPainter>
#include <QPainterPath>

namespace zl::browser {

using namespace small_dialog_ids;

const zl::ModuleDialog g_ftpWizardTemplate{kFtpWizardPage, &BuildFtpWizardPage};

namespace {

// The panel's colour, a dark cyan (0x00BBGGRR).
constexpr fw::COLORREF kPanelColour = 0x808000;

// The panel picture: a globe over a folder. Drawn once, when the first page is made (a picture
// needs the running application).
unsigned wizardBitmap()
{
    // The registered bitmap is itself the sign that the drawing is done: once RegisterBitmap has
    // stored it, later calls find it and skip the painting.
    if (zl::ui::LoadBitmap(nullptr, kWizardBitmap).isNull()) {
        QPixmap picture(96, 160);
        // The same colour as kPanelColour: green and blue are 0x80, which is 128, and red is 0.
        picture.fill(QColor(0, 128, 128));
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setBrush(QColor(240, 200, 80));
        painter.setPen(QPen(QColor(120, 90, 20), 2));
        painter.drawRect(18, 96, 60, 40);
        painter.drawRect(18, 88, 26, 10);
        painter.setBrush(QColor(90, 150, 230));
        painter.setPen(QPen(Qt::white, 2));
        painter.drawEllipse(QPoint(48, 52), 28, 28);
        painter.setBrush(Qt::NoBrush);
        // With the same centre and height as the circle but a narrower width, this reads as a
        // meridian. The line below it spans the full width, 48 - 28 = 20 to 48 + 28 = 76, as the
        // equator.
        painter.drawEllipse(QPoint(48, 52), 12, 28);
        painter.drawLine(20, 52, 76, 52);
        zl::ui::RegisterBitmap(nullptr, kWizardBitmap, picture);
    }
    return kWizardBitmap;
}

}  // namespace

// wizardBitmap() runs as an argument of the base constructor, so the picture exists by the time
// CWizardPage receives its id.
CFtpWizardPage::CFtpWizardPage() : CWizardPage(wizardBitmap(), kPanelColour, kFtpWizardPage)
{
}

void CFtpWizardPage::DoDataExchange(zl::ui::DataExchange* dx)
{
    CWizardPage::DoDataExchange(dx);
    zl::ui::DDX_Text(dx, kUrl, m_strURL);
}

bool CFtpWizardPage::OnInitDialog()
{
    CWizardPage::OnInitDialog();
    return true;
}

}  // namespace zl::browser
