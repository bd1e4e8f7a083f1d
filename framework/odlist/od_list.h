#pragma once

// CODList: the framework's list control. It shows the four standard list modes (icons, small
// icons, list, report) or an owner-drawn report of its own, which draws each row with
// per-column alignment, a full-width selection bar and optional bold rows, hit-tests rows by
// their image and text only, turns a right click on empty space into NM_RCLICK and a context
// menu request to its owner, and hides its selection while it does not have the focus.
//
// Items are addressed by index, as the control's callers expect. One model feeds a list view
// (the three icon and list modes) and a report view; both share one selection model, which
// holds the selected and focused states.

#include "framework/odlist/list_view_codes.h"
#include "framework/odlist/od_list_model.h"
#include "platform/ui/controls/image_list.h"
#include "platform/ui/controls/notify.h"

#include <QFont>
#include <QWidget>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class QItemSelectionModel;
class QListView;
class QStackedLayout;
class QTreeView;

namespace zl::fw {

class ListNotifier;
class ODReportView;

struct NMLVENDLABELEDIT : ui::NMHDR {
    int item = -1;
    std::string text;
};

class CODList : public QWidget {
public:
    struct ColumnInfo {
        std::string text;
        int width = 0;
        int format = LVCFMT_LEFT;
    };
    // Item data of two rows and the caller's parameter; negative: the first goes first.
    using CompareFunc = int (*)(std::uintptr_t, std::uintptr_t, std::intptr_t);

    explicit CODList(QWidget* parent = nullptr);
    ~CODList() override;

    // A visible child of `parent` with control id `id`; InitList with the style.
    bool Create(unsigned style, QRect rect, QWidget* parent, unsigned id, ui::ImageList* small,
                ui::ImageList* large, ui::ImageList* state, bool clientEdge = false);
    // Takes the place and size of the placeholder control `id` of `dialog`, which shrinks to
    // nothing at (0,0).
    bool CreateForDialog(unsigned id, unsigned style, QWidget* dialog, ui::ImageList* small,
                         ui::ImageList* large, ui::ImageList* state);
    void InitList(unsigned style, ui::ImageList* small, ui::ImageList* large, ui::ImageList* state);

    // LVS_ICON, LVS_REPORT, LVS_SMALLICON, LVS_LIST or LVS_OWNERDRAWFIXED; any other value is
    // or-ed into the style as given.
    void SetView(unsigned mode);
    [[nodiscard]] unsigned GetStyle() const { return m_style; }
    void ModifyStyle(unsigned remove, unsigned add);
    [[nodiscard]] bool IsOwnerDrawn() const { return m_nStandardView == 0; }
    [[nodiscard]] unsigned GetDlgCtrlID() const { return m_id; }

    [[nodiscard]] ui::ImageList* GetImageList(int which) const;

    // Columns. A format other than left, right and centre counts as left.
    int InsertColumn(int column, const ColumnInfo& info);
    [[nodiscard]] bool GetColumn(int column, ColumnInfo* info) const;
    bool SetColumn(int column, const ColumnInfo& info);
    bool DeleteColumn(int column);
    [[nodiscard]] int GetColumnCount() const;
    [[nodiscard]] int GetColumnWidth(int column) const;

    // Items. `index` past the end (or -1) appends; the new item's index.
    int InsertItem(int index, std::string_view text, int image = -1, std::uintptr_t data = 0,
                   unsigned state = 0);
    bool DeleteItem(int item);
    bool DeleteAllItems();
    [[nodiscard]] int GetItemCount() const;
    bool SetItemText(int item, int subItem, std::string_view text);
    [[nodiscard]] std::string GetItemText(int item, int subItem) const;
    [[nodiscard]] std::uintptr_t GetItemData(int item) const;
    bool SetItemData(int item, std::uintptr_t data);
    [[nodiscard]] int GetItemImage(int item) const;
    bool SetItemImage(int item, int image);
    // State bits of `mask`; item -1 in SetItemState means every item.
    [[nodiscard]] unsigned GetItemState(int item, unsigned mask) const;
    bool SetItemState(int item, unsigned state, unsigned mask);
    // The next item after `start` (-1: from the first) with all the LVNI_ flags; -1 when none.
    [[nodiscard]] int GetNextItem(int start, unsigned flags) const;
    [[nodiscard]] int GetSelectedCount() const;
    // Every row's selection in one step.
    void SelectAllItems(bool select);
    void InvertAllSelections();
    bool EnsureVisible(int item);
    // The item's rectangle in the control's coordinates (the whole row in the reports).
    [[nodiscard]] QRect GetItemRect(int item) const;
    // A stable sort: rows that compare equal keep their order.
    bool SortItems(CompareFunc compare, std::intptr_t parameter);

    bool SetItemBold(int item, bool bold);
    [[nodiscard]] bool IsItemBold(int item) const;
    bool SetSelectionHidden(int item, bool hidden);
    [[nodiscard]] bool IsSelectionHidden(int item) const;

    // The item under `point` (control coordinates), -1 when none; LVHT_ flags in *flags.
    int HitTest(QPoint point, unsigned* flags = nullptr) const;
    [[nodiscard]] int GetTextWidth(std::string_view text) const;

    // The text the views show. By default the item's own texts; a list whose rows point at
    // records of its owner answers from them instead, so rows keep no copies.
    [[nodiscard]] virtual std::string_view ItemText(int item, int subItem) const;

    // The view that shows the items in the current mode.
    [[nodiscard]] QWidget* ActiveView() const;
    [[nodiscard]] QTreeView* ReportView() const;
    [[nodiscard]] QListView* IconView() const;
    [[nodiscard]] const QFont& NormalFont() const { return m_fontNormal; }
    [[nodiscard]] const QFont& BoldFont() const { return m_fontBold; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The control's own hit test: a row of the reports anywhere across it.
    int OwnHitTest(QPoint point, unsigned* flags) const;
    // The keyboard's context menu request (the menu key, Shift+F10): the owner is asked for
    // its menu, with no position.
    virtual void OnKeyboardContextMenu();
    // The end of a label edit: the owner is told, and the text kept when it answers non-zero.
    virtual void OnLabelEdited(int item, const std::string& text);
    friend class ODListModel;

private:
    friend class ODReportView;

    struct NMLVENDLABELEDIT : ui::NMHDR {
        int item = -1;
        std::string text;
    };

    [[nodiscard]] bool ValidItem(int item) const { return item >= 0 && item < GetItemCount(); }
    [[nodiscard]] QModelIndex IndexOf(int item, int column = 0) const;
    [[nodiscard]] int FocusedItem() const;
    void DrawItem(QPainter& painter, const QRect& rowRect, int item);
    int HitTestEx(QPoint point, unsigned* flags) const;
    void OnRightButton(QMouseEvent* event, bool press);
    void OnKillFocus();
    void OnSetFocus();
    void ApplyViewMode();

    int m_nStandardView = -1;  // -1 no mode yet, 1 a standard mode, 0 the owner-drawn report
    int m_cxImage = 0;         // a small image's width plus 1, once drawn
    int m_nFocusItem = -1;     // focused when the focus was lost
    bool m_bFocusSelected = false;
    QFont m_fontNormal;
    QFont m_fontBold;
    std::vector<std::uint8_t> m_colFormats;
    std::vector<std::uint16_t> m_itemFlags;  // by item; kSelectionHidden marks a hidden one

    unsigned m_style = 0;
    unsigned m_id = 0;
    ui::ImageList* m_images[3] = {nullptr, nullptr, nullptr};
    ODListModel m_model;
    QItemSelectionModel* m_selection = nullptr;
    QListView* m_iconView = nullptr;
    ODReportView* m_reportView = nullptr;
    QStackedLayout* m_stack = nullptr;
    // Goes before the views, so that it hears nothing of their destruction.
    std::unique_ptr<ListNotifier> m_notifier;
};

}  // namespace zl::fw
