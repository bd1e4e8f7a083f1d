/*
 * Shows the progress of a copy that runs on the same thread. Each call to Show updates the bar and
 * the count, then handles pending events so that the window is painted before the copy goes on.
 */
#include "setup/copy_gauge.h"

#include "platform/ui/controls/progress_bar.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace zl::setup {

// The child widgets are made without a parent; adding them to the layout gives them this one.
CopyGauge::CopyGauge(QWidget* parent)
    : QWidget(parent, Qt::Dialog), m_text(new QLabel), m_bar(new zl::ui::ProgressBar)
{
    setWindowTitle(QStringLiteral("Zephline Setup"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Copying the Zephline files...")));
    layout->addWidget(m_bar);
    layout->addWidget(m_text);
    m_bar->setMinimumWidth(320);
    // Brings the window up at once, reading "0 of 0 files", before the first file is copied.
    Show(0, 0);
}

void CopyGauge::Show(std::size_t done, std::size_t total)
{
    m_bar->SetRange(0, static_cast<int>(total));
    m_bar->SetPos(static_cast<int>(done));
    m_text->setText(QStringLiteral("%1 of %2 files").arg(done).arg(total));
    if (!isVisible())
        show();
    // The copy holds the thread: paint now, and take no input meanwhile.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace zl::setup
