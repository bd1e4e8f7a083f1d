#pragma once

// A property sheet or wizard over Qt Widgets, with the common controls' behaviour: a page is
// built when it is first shown; leaving a page asks it first; Apply and OK reach only the
// pages that were built, after the current page's kill-active; a page that fails to apply
// keeps the sheet open on it; pages can be inserted and removed while the sheet runs. A sheet
// without a parent is owned by the application's main window when there is one.

#include "platform/ui/dialogs/sheet_page.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <functional>
#include <string>
#include <vector>

class QPushButton;
class QStackedWidget;
class QTabWidget;
class QWidget;

namespace zl::ui {

inline constexpr unsigned PSH_WIZARDHASFINISH = 0x0010;
inline constexpr unsigned PSH_WIZARD = 0x0020;
inline constexpr unsigned PSH_NOAPPLYNOW = 0x0080;
inline constexpr unsigned PSH_HASHELP = 0x0200;

inline constexpr unsigned PSWIZB_BACK = 1;
inline constexpr unsigned PSWIZB_NEXT = 2;
inline constexpr unsigned PSWIZB_FINISH = 4;
inline constexpr unsigned PSWIZB_DISABLEDFINISH = 8;

enum class SheetButton { Back, Next, Finish, Ok, ApplyNow, Cancel, Help };

// The sheet's own buttons carry these control ids.
inline constexpr int ID_APPLY_NOW = 0x3021;
inline constexpr int ID_WIZBACK = 57680;
inline constexpr int ID_WIZNEXT = 57681;
inline constexpr int ID_WIZFINISH = 57682;

class PropertySheet {
public:
    PropertySheet(std::string caption, QWidget* parent, unsigned flags = 0, int startPage = 0);
    ~PropertySheet();
    PropertySheet(const PropertySheet&) = delete;
    PropertySheet& operator=(const PropertySheet&) = delete;

    [[nodiscard]] bool IsWizard() const { return (m_flags & PSH_WIZARD) != 0; }
    [[nodiscard]] unsigned Flags() const { return m_flags; }

    // Pages (the sheet does not own them); also while the sheet runs.
    void AddPage(SheetPage* page);
    bool InsertPage(int index, SheetPage* page);
    // Takes a page out (its window is destroyed); the current page hands over to a neighbour.
    bool RemovePage(int index);
    bool RemovePage(SheetPage* page);
    [[nodiscard]] int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    [[nodiscard]] SheetPage* GetPage(int index) const;
    [[nodiscard]] int GetPageIndex(const SheetPage* page) const;
    [[nodiscard]] int GetActiveIndex() const { return m_current; }
    [[nodiscard]] SheetPage* GetActivePage() const;
    // The window of a page that has been built, else nullptr.
    [[nodiscard]] QWidget* GetPageWindow(const SheetPage* page) const;

    // Shows the sheet modally: 1 after OK or Finish, 0 after Cancel, -1 without pages.
    int DoModal();
    // Runs once the sheet's window and buttons exist, before the first page is shown.
    void SetInitCallback(std::function<void(PropertySheet&)> callback)
    {
        m_onInitialized = std::move(callback);
    }
    // The sheet's window while it runs.
    [[nodiscard]] QDialog* GetSafeHwnd() const { return m_frame.data(); }
    [[nodiscard]] QPushButton* GetButton(int id) const;

    // Makes page `index` current, asking the current page first; false when refused.
    bool SetActivePage(int index);
    // The same by template id (PSM_SETCURSELID).
    bool SetCurSelId(unsigned templateId);

    // Messages from the pages.
    void Changed(SheetPage* page);
    void Unchanged(SheetPage* page);
    [[nodiscard]] bool IsApplyEnabled() const;
    void SetWizardButtons(unsigned flags);
    void CancelToClose();
    void PressButton(SheetButton button);

private:
    struct Entry {
        SheetPage* page = nullptr;
        QWidget* slot = nullptr;  // the tab or stack entry that holds the window
        QPointer<QWidget> window;
        QString title;
        bool changed = false;
    };
    class Frame;

    void BuildFrame();
    void AddSlot(int index);
    void EnsureCreated(int index);
    void KeepSheetDefault(QWidget* pageWindow);
    void ButtonsAfter(QWidget* pageWindow);
    [[nodiscard]] QPushButton* DefaultButton() const;
    // Gives the current page's chosen or first control the focus.
    void FocusPage();
    // When `hadFocus` can no longer hold the focus, the default button (or the page) takes it.
    void KeepFocusOnAButton(QWidget* hadFocus);
    // Moves from the current page to `index` (direction +1/-1 for pages that skip
    // themselves); `askCurrent` sends the current page PSN_KILLACTIVE first.
    bool MoveTo(int index, int direction, bool askCurrent);
    [[nodiscard]] int IndexOfTemplate(unsigned templateId) const;
    void ShowIndex(int index);
    bool ApplyAll();
    void OnOk();
    void OnApply();
    void OnCancel();
    void OnBack();
    void OnNext();
    void OnFinish();
    void OnHelp();
    void OnTabChosen(int index);
    // Moves `step` tabs on, round the ends; false in a wizard or a sheet of one page.
    bool TurnTab(int step);
    void End(int result);

    std::string m_caption;
    QPointer<QWidget> m_parent;
    unsigned m_flags;
    int m_startPage;
    std::vector<Entry> m_pages;
    int m_current = -1;
    QPointer<QDialog> m_frame;
    QTabWidget* m_tabs = nullptr;
    QStackedWidget* m_stack = nullptr;
    std::vector<QPushButton*> m_buttons;  // in Tab order
    std::function<void(PropertySheet&)> m_onInitialized;
    bool m_switching = false;
    bool m_ended = false;
    int m_result = 0;
};

}  // namespace zl::ui
