/*
 * Makes a mouse press activate the log's window before the base log handles it.
 */
#include "browser/app/bk_trn_log.h"

#include <QMouseEvent>

namespace zl::browser {

BkTrnLog::BkTrnLog(QWidget* parent) : MainCommLog(parent)
{
}

void BkTrnLog::mousePressEvent(QMouseEvent* event)
{
    activateWindow();
    MainCommLog::mousePressEvent(event);
}

}  // namespace zl::browser
