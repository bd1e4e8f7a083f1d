/*
 * Paints folder, file and computer icons from the desktop style side by side into strips, with a
 * small mark over some of them, and registers the strips as bitmaps. Registration builds each
 * strip from a list of cells, and one helper draws a cell. A picture's place in that list is its
 * image index, so the order of the cells is a contract with the code that sets item images.
 * Painting into pixmaps needs a running QApplication.
 */
#include "browser/panes/browser_images.h"

#include "platform/ui/services/bitmaps.h"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

namespace zl::browser {

namespace {

enum class Mark { None, Link, Question, Faded, NoEntry };

void DrawFolder(QPainter& painter, const QRect& cell, Mark mark, QStyle::StandardPixmap icon)
{
    const QPixmap picture = QApplication::style()->standardIcon(icon).pixmap(cell.size());
    // Fading applies to the icon alone: opacity goes back to 1.0 before a mark is drawn and before
    // the next cell uses the same painter.
    painter.setOpacity(mark == Mark::Faded ? 0.4 : 1.0);
    painter.drawPixmap(cell.topLeft(), picture);
    painter.setOpacity(1.0);
    // The marks sit in the lower right quarter.
    const int side = cell.width() / 2 + 1;
    // For a 16-pixel cell side is 9 and QRect::right() is 15, so the corner starts at 7 and covers
    // pixels 7 to 15.
    const QRect corner(cell.right() - side + 1, cell.bottom() - side + 1, side, side);
    painter.setRenderHint(QPainter::Antialiasing);
    switch (mark) {
    case Mark::Link:
        painter.setPen(QPen(Qt::darkBlue, std::max(1, side / 5)));
        painter.setBrush(Qt::white);
        painter.drawRect(corner.adjusted(0, 0, -1, -1));
        painter.drawLine(corner.left() + side / 4, corner.bottom() - side / 4,
                         corner.right() - side / 4, corner.top() + side / 4);
        break;
    case Mark::Question: {
        QFont font = painter.font();
        font.setBold(true);
        font.setPixelSize(side + 2);
        painter.setFont(font);
        painter.setPen(Qt::darkBlue);
        painter.drawText(corner.adjusted(0, -2, 0, 0), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case Mark::NoEntry:
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(200, 0, 0));
        painter.drawEllipse(corner);
        painter.setBrush(Qt::white);
        painter.drawRect(corner.left() + side / 5, corner.center().y() - side / 8,
                         side - 2 * (side / 5), std::max(2, side / 4));
        break;
    default: break;
    }
}

struct Cell {
    Mark mark;
    QStyle::StandardPixmap icon;
};

QPixmap Strip(int size, std::initializer_list<Cell> cells)
{
    QPixmap strip(size * int(cells.size()), size);
    // The mask colour stays wherever the icons leave gaps; the image lists are given the same
    // colour along with the strip.
    strip.fill(kBitmapMask);
    QPainter painter(&strip);
    int x = 0;
    for (const Cell& cell : cells) {
        DrawFolder(painter, QRect(x, 0, size, size), cell.mark, cell.icon);
        x += size;
    }
    return strip;
}

QPixmap FolderStrip(int size)
{
    return Strip(size, {{Mark::None, QStyle::SP_DirIcon},
                        {Mark::Link, QStyle::SP_DirIcon},
                        {Mark::Question, QStyle::SP_DirIcon},
                        {Mark::Faded, QStyle::SP_DirIcon},
                        {Mark::NoEntry, QStyle::SP_DirIcon}});
}

}  // namespace

void RegisterBrowserBitmaps()
{
    // The tree bitmap is registered last, so finding it means the two list strips were registered
    // before it.
    if (!ui::LoadBitmap(nullptr, kTreeBitmap).isNull())
        return;
    ui::RegisterBitmap(nullptr, kListSmallBitmap, FolderStrip(16));
    ui::RegisterBitmap(nullptr, kListLargeBitmap, FolderStrip(32));
    // Images 0 to 4 repeat the list strips' order; the file, computer and open folder follow as 5,
    // 6 and 7.
    ui::RegisterBitmap(nullptr, kTreeBitmap,
                       Strip(16, {{Mark::None, QStyle::SP_DirIcon},
                                  {Mark::Link, QStyle::SP_DirIcon},
                                  {Mark::Question, QStyle::SP_DirIcon},
                                  {Mark::Faded, QStyle::SP_DirIcon},
                                  {Mark::NoEntry, QStyle::SP_DirIcon},
                                  {Mark::None, QStyle::SP_FileIcon},
                                  {Mark::None, QStyle::SP_ComputerIcon},
                                  {Mark::None, QStyle::SP_DirOpenIcon}}));
}

}  // namespace zl::browser
