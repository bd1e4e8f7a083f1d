/*
 * Fills a tick list from the frame's bar array and writes the ticks back as bar visibility. One
 * exchange method serves both directions, chosen by dx->Saving(), and each row carries its bar's
 * array index as the link between the two passes. Without the list control or the array, the
 * exchange does nothing.
 */
#include "framework/bars/toolbars_page.h"

#include "framework/bars/dc_tool_bar.h"
#include "framework/bars/tool_bar_array.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/dialog_builder.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace zl::fw {

namespace {

void BuildToolbarsPage(QWidget* page)
{
    zl::ui::DialogBuilder b(page, "Toolbars");
    auto* list = new QListWidget;
    zl::ui::setControlId(list, ToolbarsPage::kBarList);
    b.Group("Show these toolbars").Add(list);
}

}  // namespace

ToolbarsPage::ToolbarsPage(CToolBarArray* bars)
    : CPropSheetPageLite(&BuildToolbarsPage, kTemplateId), m_pBars(bars)
{
}

void ToolbarsPage::DoDataExchange(zl::ui::DataExchange* dx)
{
    auto* list = GetDlgItem<QListWidget>(kBarList);
    if (list == nullptr || m_pBars == nullptr)
        return;
    if (!dx->Saving()) {
        // Filling rows emits itemChanged; blocking it keeps a later load from marking the page as
        // modified.
        const QSignalBlocker quiet(list);
        list->clear();
        for (int i = 0; i < m_pBars->GetCount(); ++i) {
            DCToolBar* bar = m_pBars->GetToolBar(i);
            if (bar == nullptr)
                continue;
            auto* item = new QListWidgetItem(bar->windowTitle(), list);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
            // isHidden() reads the bar's own state, while isVisible() would also be false whenever
            // the frame is not shown.
            item->setCheckState(bar->isHidden() ? Qt::Unchecked : Qt::Checked);
            // Null bars get no row, so row and index can differ: with bar 1 null, row 1 carries
            // index 2.
            item->setData(Qt::UserRole, i);
        }
        // A tick changed is a change of the page.
        if (!list->property("watched").toBool()) {
            list->setProperty("watched", true);
            QObject::connect(list, &QListWidget::itemChanged, list, [this] { SetModified(); });
        }
        return;
    }
    for (int row = 0; row < list->count(); ++row) {
        const QListWidgetItem* item = list->item(row);
        if (DCToolBar* bar = m_pBars->GetToolBar(item->data(Qt::UserRole).toInt()))
            bar->setVisible(item->checkState() == Qt::Checked);
    }
}

}  // namespace zl::fw
