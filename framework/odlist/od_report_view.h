#pragma once

// The report view of a CODList: Qt's tree view as a flat table. In the owner-drawn report
// the list draws each whole row itself.

#include <QTreeView>

namespace zl::fw {

class CODList;

class ODReportView : public QTreeView {
public:
    explicit ODReportView(CODList& list);

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option,
                 const QModelIndex& index) const override;

private:
    CODList& m_list;
};

}  // namespace zl::fw
