#pragma once

// A wizard page: a picture panel in its top left corner, the check box "Don't show this
// wizard again" (kept in the profile value "Settings"/"Wizard"), and page jumps: a page
// reached by a jump goes back to the page that jumped.

#include "framework/propsht/prop_sheet_page.h"

#include <QFont>
#include <QPixmap>

#include <cstdint>

namespace zl::fw {

class CWizardSheet;

using COLORREF = std::uint32_t;  // 0x00BBGGRR

class CWizardPage : public CPropSheetPage {
public:
    static constexpr int kCheckBoxId = 666;

    CWizardPage(unsigned bitmapId, COLORREF panelColour, unsigned templateId,
                zl::HINSTANCE instance = nullptr);
    // A page whose controls `build` makes.
    CWizardPage(unsigned bitmapId, COLORREF panelColour, zl::DialogTemplate build,
                unsigned templateId, zl::HINSTANCE instance = nullptr);

    // Next goes to the page with this template id (meant for OnWizardNext).
    void SetNextPage(unsigned templateId) { m_nNextPage = templateId; }
    void SetWizardButtons(bool back, bool next, bool finish);

    // true: the move (or the finish) may happen.
    virtual bool OnWizardNext() { return true; }
    virtual bool OnWizardBack() { return true; }
    virtual bool OnWizardFinish() { return true; }

    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    bool OnQueryCancel() override;
    long OnNotify(zl::ui::PropertySheet& sheet, int code) override;
    bool OnPaint(QPainter& painter) override;
    QWidget* BuildPageWindow() override;

    int m_nPanelWidth = 0;
    int m_nPanelHeight = 0;
    int m_nBaseUnitX = 0;
    int m_nBaseUnitY = 0;
    COLORREF m_crPanel;
    QFont m_font;
    unsigned m_nTemplateId;
    unsigned m_nBackPage = 0;
    unsigned m_nNextPage = 0;
    QPixmap m_hBitmap;
    bool m_bShowCheckBox = true;
    bool m_bFirst = false;
    bool m_bLast = false;
    CWizardSheet* m_pWizard = nullptr;

private:
    void Construct(unsigned bitmapId, zl::HINSTANCE instance);
    void SaveCheckBox();
};

}  // namespace zl::fw
