/*
 * Paints the icons at run time, each in 16 and 32 pixels, from a single drawing laid out on a 32
 * by 32 grid. The two public functions choose only the handset and the opacity. Pixmaps need a
 * running QGuiApplication, so neither function may be called before it exists.
 */
#include "dialing/modem_icons.h"

#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace zl::dialing {

namespace {

constexpr int kSizes[] = {16, 32};

// A desktop modem seen from the front: a light case with its status lights, and for a
// telephony modem the handset resting on top of it.
QPixmap Draw(int size, bool handset, qreal opacity)
{
    QPixmap pixmap(size, size);
    // A new QPixmap holds undefined pixels, so it has to be cleared before anything is painted on
    // it.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity);
    // For 16 pixels the factor is 0.5: the case at (3, 15), 26 by 12, lands at (1.5, 7.5), 13 by
    // 6.
    painter.scale(size / 32.0, size / 32.0);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(QColor(225, 220, 200));
    painter.drawRoundedRect(QRectF(3, 15, 26, 12), 3, 3);
    painter.setPen(Qt::NoPen);
    const QColor lights[] = {QColor(40, 190, 60), QColor(40, 190, 60), QColor(230, 170, 30)};
    for (int i = 0; i < 3; ++i) {
        painter.setBrush(lights[i]);
        painter.drawEllipse(QRectF(8 + i * 6, 21, 3.5, 3.5));
    }
    if (handset) {
        QPainterPath receiver;
        receiver.moveTo(5, 12);
        receiver.cubicTo(9, 3, 23, 3, 27, 12);
        // The lights left a brush set; with it the open arc would be filled instead of drawn as a
        // line.
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(30, 70, 150), 4, Qt::SolidLine, Qt::RoundCap));
        painter.drawPath(receiver);
    }
    return pixmap;
}

QIcon Icon(bool handset, qreal opacity)
{
    QIcon icon;
    for (const int size : kSizes)
        icon.addPixmap(Draw(size, handset, opacity));
    return icon;
}

}  // namespace

QIcon ModemIcon()
{
    return Icon(false, 1.0);
}

QIcon TelephonyModemIcon(bool reachable)
{
    return Icon(true, reachable ? 1.0 : 0.4);
}

}  // namespace zl::dialing
