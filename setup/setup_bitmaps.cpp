/*
 * Paints the setup's pictures in code and registers them under their resource ids in the library's
 * module, from which they are then loaded by id. SetupBitmap registers before it loads, so its
 * callers need not mind the order.
 */
#include "setup/setup_bitmaps.h"

#include "platform/ui/services/bitmaps.h"
#include "setup/setup_environment.h"
#include "setup/setup_resources.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace zl::setup {

namespace {

QPixmap WizardPicture()
{
    QPixmap picture(120, 260);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, picture.height());
    sky.setColorAt(0, QColor(0x1d, 0x3f, 0x72));
    sky.setColorAt(1, QColor(0x4f, 0x9b, 0xd9));
    // A new QPixmap has undefined contents; this fill covers every pixel before the rest is drawn
    // on top.
    painter.fillRect(picture.rect(), sky);
    // A box being filled: the suite going into its folder.
    painter.setPen(QPen(Qt::white, 2));
    painter.setBrush(QColor(0xf2, 0xc1, 0x4e));
    painter.drawRect(28, 150, 64, 50);
    painter.setBrush(QColor(0xd9, 0x9a, 0x2b));
    // The lid's lower edge is the box's upper one, x 28 to 92 at y 150; its top is shifted 14 to
    // the left. Moving the box means moving these points too.
    QPainterPath lid;
    lid.moveTo(28, 150);
    lid.lineTo(14, 128);
    lid.lineTo(78, 128);
    lid.lineTo(92, 150);
    lid.closeSubpath();
    painter.drawPath(lid);
    QFont letter = painter.font();
    letter.setPixelSize(64);
    letter.setBold(true);
    painter.setFont(letter);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 30, picture.width(), 80), Qt::AlignCenter, QStringLiteral("Z"));
    return picture;
}

QPixmap CheckBoxPicture(bool checked)
{
    QPixmap box(13, 13);
    box.fill(Qt::white);
    QPainter painter(&box);
    painter.setPen(Qt::black);
    // A one-pixel outline reaches one pixel beyond the given size, so 12 covers pixels 0 to 12,
    // the whole width of 13.
    painter.drawRect(0, 0, 12, 12);
    if (checked) {
        painter.drawLine(3, 3, 9, 9);
        painter.drawLine(3, 9, 9, 3);
    }
    return box;
}

}  // namespace

void RegisterSetupBitmaps()
{
    // The static's initializer runs on the first call only; later calls find it done and register
    // nothing again.
    static const bool registered = [] {
        zl::ui::RegisterBitmap(GetModuleInstance(), kBmpWizard, WizardPicture());
        zl::ui::RegisterBitmap(GetModuleInstance(), kBmpChecked, CheckBoxPicture(true));
        zl::ui::RegisterBitmap(GetModuleInstance(), kBmpUnchecked, CheckBoxPicture(false));
        return true;
    }();
    (void)registered;
}

QPixmap SetupBitmap(unsigned id)
{
    RegisterSetupBitmaps();
    return zl::ui::LoadBitmap(GetModuleInstance(), id);
}

}  // namespace zl::setup
