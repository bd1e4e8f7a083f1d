#include "browser/app/tool_bar_bitmap.h"

#include "platform/ui/services/bitmaps.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include <array>

namespace zl::browser {

namespace {

constexpr int kSide = 16;

// In the order of the button table: New, Open, Save, Save To Wayfile, Copy, Paste, Delete, Find,
// Find Next, Properties, Large Icons, Small Icons, List, Details, Up One Level, context help,
// Send, Stop, Select All.
constexpr std::array<QStyle::StandardPixmap, 19> kImages = {
    QStyle::SP_FileIcon,           QStyle::SP_DialogOpenButton,
    QStyle::SP_DialogSaveButton,   QStyle::SP_DriveNetIcon,
    QStyle::SP_FileLinkIcon,       QStyle::SP_DialogApplyButton,
    QStyle::SP_TrashIcon,          QStyle::SP_FileDialogContentsView,
    QStyle::SP_ArrowForward,       QStyle::SP_FileDialogInfoView,
    QStyle::SP_DesktopIcon,        QStyle::SP_FileDialogListView,
    QStyle::SP_FileDialogListView, QStyle::SP_FileDialogDetailedView,
    QStyle::SP_FileDialogToParent, QStyle::SP_TitleBarContextHelpButton,
    QStyle::SP_ArrowRight,         QStyle::SP_BrowserStop,
    QStyle::SP_DialogYesButton,
};

}  // namespace

void RegisterToolBarBitmap(unsigned id)
{
    if (!ui::LoadBitmap(nullptr, id).isNull())
        return;
    QPixmap strip(kSide * static_cast<int>(kImages.size()), kSide);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    int x = 0;
    for (const QStyle::StandardPixmap image : kImages) {
        painter.drawPixmap(x, 0, QApplication::style()->standardIcon(image).pixmap(kSide, kSide));
        x += kSide;
    }
    painter.end();
    ui::RegisterBitmap(nullptr, id, strip);
}

}  // namespace zl::browser
