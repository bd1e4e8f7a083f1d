#pragma once

// What a property sheet asks of its pages: the page builds its window the first time it is
// shown and answers the sheet's notifications with Win32's codes and results.

class QWidget;

namespace zl::ui {

class PropertySheet;

// Notifications from the sheet to a page.
inline constexpr int PSN_SETACTIVE = -200;
inline constexpr int PSN_KILLACTIVE = -201;
inline constexpr int PSN_APPLY = -202;
inline constexpr int PSN_RESET = -203;
inline constexpr int PSN_HELP = -205;
inline constexpr int PSN_WIZBACK = -206;
inline constexpr int PSN_WIZNEXT = -207;
inline constexpr int PSN_WIZFINISH = -208;
inline constexpr int PSN_QUERYCANCEL = -209;

// Results of PSN_APPLY.
inline constexpr long PSNRET_NOERROR = 0;
inline constexpr long PSNRET_INVALID = 1;
inline constexpr long PSNRET_INVALID_NOCHANGEPAGE = 2;

class SheetPage {
public:
    virtual ~SheetPage() = default;

    // A new, not yet initialised window holding the page's controls, its caption the page's
    // title; nullptr when the page has no template. The caller owns it.
    [[nodiscard]] virtual QWidget* BuildPageWindow() = 0;
    // The window built for the sheet is now the page's: attach it and initialise the controls.
    virtual void InitPage(QWidget* window, PropertySheet* sheet) = 0;
    // A notification; the result as Win32 reads it:
    // PSN_SETACTIVE 0 accept, -1 skip the page, else the template id of the page to show;
    // PSN_KILLACTIVE non-zero keeps the page; PSN_APPLY a PSNRET_ value;
    // PSN_QUERYCANCEL non-zero refuses to cancel; PSN_WIZBACK and PSN_WIZNEXT 0 the sheet's
    // own move, -1 none, else a template id; PSN_WIZFINISH non-zero keeps the wizard open.
    virtual long OnNotify(PropertySheet& sheet, int code) = 0;
    // The page's template id, for jumps to it.
    [[nodiscard]] virtual unsigned PageTemplateId() const = 0;
};

using HPROPSHEETPAGE = SheetPage*;

}  // namespace zl::ui
