#pragma once

// An image list as Win32's: images of one size by index, added from icons or from a bitmap
// strip of equal-width images with a mask colour.

#include <QColor>
#include <QPixmap>
#include <QSize>

#include <vector>

class QIcon;
class QPainter;
class QPoint;

namespace zl::ui {

class ImageList {
public:
    explicit ImageList(QSize size) : m_size(size) {}

    [[nodiscard]] QSize ImageSize() const { return m_size; }
    [[nodiscard]] int GetImageCount() const { return static_cast<int>(m_images.size()); }

    // The icon scaled to the list's size; the index of the new image.
    int Add(const QIcon& icon);
    // The strip cut into images of the list's width; pixels of `mask` become transparent. The
    // index of the first new image, -1 for a null strip.
    int AddStrip(const QPixmap& strip, QColor mask);
    bool Remove(int index);

    // A null pixmap for an index out of range.
    [[nodiscard]] QPixmap Image(int index) const;
    void Draw(QPainter& painter, int index, QPoint at) const;

private:
    QSize m_size;
    std::vector<QPixmap> m_images;
};

}  // namespace zl::ui
