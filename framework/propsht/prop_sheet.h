#pragma once

// The framework's property sheet: up to 20 pages of either kind, run modally on the layer's
// sheet. `IsChanged` tells whether a page saved its data while the sheet ran.

#include "platform/module/module.h"
#include "platform/ui/dialogs/sheet_page.h"

#include <cstdint>
#include <vector>

class QWidget;
namespace zl::ui {
class PropertySheet;
}

namespace zl::fw {

class CPropSheetPage;
class CPropSheetPageLite;

using HPROPSHEETPAGE = zl::ui::HPROPSHEETPAGE;

class CPropSheet {
public:
    static constexpr std::size_t kMaxPages = 20;

    // The header of the sheet, as the common controls' PROPSHEETHEADER carries it.
    struct Header {
        std::uint32_t dwFlags = 0;
        QWidget* hwndParent = nullptr;
        zl::HINSTANCE hInstance = nullptr;
        unsigned caption = 0;  // string id
        unsigned nStartPage = 0;
    };

    CPropSheet(unsigned captionId, QWidget* parent = nullptr, unsigned startPage = 0);
    CPropSheet(unsigned captionId, zl::HINSTANCE instance, QWidget* parent, unsigned startPage);

    bool AddPage(HPROPSHEETPAGE page);
    bool AddPage(CPropSheetPageLite* page);
    bool AddPage(CPropSheetPage* page);

    // 1 after OK, 0 after Cancel, -1 when the sheet could not run.
    int DoModal();
    [[nodiscard]] bool IsChanged() const { return m_bChanged; }

    // The layer's sheet while this one runs, else nullptr.
    [[nodiscard]] zl::ui::PropertySheet* Running() const { return m_running; }

    Header m_psh;
    QWidget* m_hWnd = nullptr;  // the sheet's window, known from the first notification
    bool m_bChanged = false;
    std::vector<HPROPSHEETPAGE> m_pages;

protected:
    int RunSheet();

private:
    zl::ui::PropertySheet* m_running = nullptr;
};

}  // namespace zl::fw
