/*
 * Keeps equal-sized pixmaps in a vector whose positions are the image indexes. Add and AddStrip
 * append at the end, and Remove, Image and Draw check the index first.
 */
#include "platform/ui/controls/image_list.h"

#include <QBitmap>
#include <QIcon>
#include <QPainter>

namespace zl::ui {

int ImageList::Add(const QIcon& icon)
{
    // A null icon still takes an index, with a null pixmap behind it.
    m_images.push_back(icon.pixmap(m_size));
    return GetImageCount() - 1;
}

int ImageList::AddStrip(const QPixmap& strip, QColor mask)
{
    if (strip.isNull())
        return -1;
    const int first = GetImageCount();
    // Columns too few for a whole image are dropped: a 40-pixel strip at width 16 yields images at
    // 0 and 16.
    for (int x = 0; x + m_size.width() <= strip.width(); x += m_size.width()) {
        QPixmap image = strip.copy(x, 0, m_size.width(), m_size.height());
        image.setMask(image.createMaskFromColor(mask));
        m_images.push_back(image);
    }
    return first;
}

bool ImageList::Remove(int index)
{
    if (index < 0 || index >= GetImageCount())
        return false;
    // Later images move down by one, so indexes held by callers above `index` must be adjusted.
    m_images.erase(m_images.begin() + index);
    return true;
}

QPixmap ImageList::Image(int index) const
{
    return index >= 0 && index < GetImageCount() ? m_images[std::size_t(index)] : QPixmap();
}

void ImageList::Draw(QPainter& painter, int index, QPoint at) const
{
    if (index >= 0 && index < GetImageCount())
        painter.drawPixmap(at, m_images[std::size_t(index)]);
}

}  // namespace zl::ui
