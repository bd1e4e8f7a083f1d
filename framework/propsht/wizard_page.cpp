/*
 * Adds three things to a property page: a bitmap panel, a check box that stores the wish to skip
 * the wizard, and jumps between pages that are not neighbours. Construct measures the panel,
 * BuildPageWindow reserves its place beside the real controls, and OnPaint draws it. For jumps,
 * OnNotify leaves the origin in the sheet's m_nFromPage, and the target's OnSetActive picks it up
 * as its own back page. The sheet's built-in move is refused whenever a jump has taken its place.
 */
#include "framework/propsht/wizard_page.h"

#include "framework/propsht/wizard_sheet.h"
#include "platform/app/app_context.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/dialogs/property_sheet.h"
#include "platform/ui/services/bitmaps.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QScreen>

namespace zl::fw {

namespace {

constexpr const char* kCheckRow = "wizardCheckRow";
constexpr const char* kSection = "Settings";
constexpr const char* kEntry = "Wizard";

QColor FromColorRef(COLORREF colour)
{
    // Red sits in the lowest byte: 0x00FF8000 becomes red 0, green 128, blue 255.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

int ScreenDpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? static_cast<int>(screen->logicalDotsPerInchY()) : 96;
}

}  // namespace

CWizardPage::CWizardPage(unsigned bitmapId, COLORREF panelColour, unsigned templateId,
                         zl::HINSTANCE instance)
    : CPropSheetPage(templateId, instance), m_crPanel(panelColour), m_nTemplateId(templateId)
{
    Construct(bitmapId, instance);
}

CWizardPage::CWizardPage(unsigned bitmapId, COLORREF panelColour, zl::DialogTemplate build,
                         unsigned templateId, zl::HINSTANCE instance)
    : CPropSheetPage(build, templateId), m_crPanel(panelColour), m_nTemplateId(templateId)
{
    Construct(bitmapId, instance);
}

void CWizardPage::Construct(unsigned bitmapId, zl::HINSTANCE instance)
{
    m_hBitmap = zl::ui::LoadBitmap(instance, bitmapId);
    // The base units of an 8-point dialog font give the panel's size in pixels.
    m_font = QFont(QStringLiteral("MS Sans Serif"));
    // A point is 1/72 inch, so at 96 dpi this is 768 / 72, cut down to 10 pixels.
    m_font.setPixelSize(8 * ScreenDpiY() / 72);
    const QFontMetrics metrics(m_font);
    const int cx = metrics.horizontalAdvance(
        QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz"));
    // The average width of the 52 letters, rounded: cx / 26 is twice the average, and adding 1
    // before halving rounds up. A width of 338 gives 13, then 14 / 2 = 7 for an average of 6.5.
    m_nBaseUnitX = ((cx / 26) + 1) / 2;
    m_nBaseUnitY = metrics.height();
    // The panel is 80 by 140 dialog units, a unit being a quarter of the base width and an eighth
    // of the base height. Adding half the divisor rounds to nearest: base units of 6 and 13 give
    // 482 / 4 = 120 and 1824 / 8 = 228 pixels.
    m_nPanelWidth = (80 * m_nBaseUnitX + 2) / 4;
    m_nPanelHeight = (140 * m_nBaseUnitY + 4) / 8;
}

QWidget* CWizardPage::BuildPageWindow()
{
    const zl::DialogTemplate build = m_template.Resolve();
    if (build == nullptr)
        return nullptr;
    auto* page = new QWidget;
    auto* grid = new QGridLayout(page);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(0);
    int column = 0;
    if (!m_hBitmap.isNull()) {
        // The panel is painted by OnPaint in the page's top left corner; this keeps its place.
        auto* panel = new QWidget;
        panel->setFixedSize(m_nPanelWidth, m_nPanelHeight);
        // Spans both rows, so the check box row lies beside the panel and not beneath it.
        grid->addWidget(panel, 0, 0, 2, 1, Qt::AlignTop | Qt::AlignLeft);
        column = 1;
    }
    auto* content = new QWidget;
    build(content);
    grid->addWidget(content, 0, column);
    auto* checkRow = new QWidget;
    checkRow->setObjectName(QLatin1String(kCheckRow));
    auto* rowLayout = new QHBoxLayout(checkRow);
    // Taking over the content's margins lines the check box up with the controls above it.
    if (const QLayout* inner = content->layout())
        rowLayout->setContentsMargins(inner->contentsMargins());
    grid->addWidget(checkRow, 1, column);
    // The content row takes all spare height, which keeps the check box at the bottom of the page.
    grid->setRowStretch(0, 1);
    grid->setColumnStretch(column, 1);
    // The template was built into the inner widget, so a title it set has to be copied to the
    // page.
    page->setWindowTitle(content->windowTitle());
    return page;
}

bool CWizardPage::OnInitDialog()
{
    CPropSheetPage::OnInitDialog();
    // The row is found by the object name that BuildPageWindow gave it; without it no check box is
    // made.
    QWidget* row = GetSafeHwnd()->findChild<QWidget*>(QLatin1String(kCheckRow));
    if (m_bShowCheckBox && row != nullptr) {
        auto* box = new zl::ui::CheckBox(QStringLiteral("Don't show this wizard again"));
        zl::ui::setControlId(box, kCheckBoxId);
        row->layout()->addWidget(box);
    }
    return true;
}

bool CWizardPage::OnSetActive()
{
    // After a jump this holds the origin; after a plain Next it is 0, which leaves Back to the
    // sheet. A return by Back must not overwrite it: if page 101 jumps to 205, page 205 stores
    // 101, and on going back 101 keeps its own earlier origin.
    if (m_pWizard != nullptr && m_pWizard->m_nFromPage != CWizardSheet::kFromBack)
        m_nBackPage = m_pWizard->m_nFromPage;
    if (m_bShowCheckBox) {
        // The stored value has the opposite sense of the box: 1 shows the wizard and leaves the
        // box clear. A missing entry reads as 1.
        if (auto* box = GetDlgItem<zl::ui::CheckBox>(kCheckBoxId))
            box->setChecked(zl::appContext().GetProfileInt(kSection, kEntry, 1) == 0);
    }
    SetWizardButtons(!m_bFirst, !m_bLast, m_bLast);
    return true;
}

void CWizardPage::SaveCheckBox()
{
    if (!m_bShowCheckBox)
        return;
    if (auto* box = GetDlgItem<zl::ui::CheckBox>(kCheckBoxId))
        zl::appContext().WriteProfileInt(kSection, kEntry, box->isChecked() ? 0 : 1);
}

zl::fw::Leave CWizardPage::OnKillActive()
{
    SaveCheckBox();
    return zl::fw::Leave::Allow;
}

zl::fw::Leave CWizardPage::OnQueryCancel()
{
    // The choice is kept even when the user cancels the wizard.
    SaveCheckBox();
    return zl::fw::Leave::Allow;
}

void CWizardPage::SetWizardButtons(bool back, bool next, bool finish)
{
    unsigned flags = 0;
    if (back)
        flags |= zl::ui::PSWIZB_BACK;
    if (next)
        flags |= zl::ui::PSWIZB_NEXT;
    if (finish)
        flags |= zl::ui::PSWIZB_FINISH;
    if (GetSheet() != nullptr)
        GetSheet()->SetWizardButtons(flags);
}

long CWizardPage::OnNotify(zl::ui::PropertySheet& sheet, int code)
{
    TellSheet(sheet);
    switch (code) {
    case zl::ui::PSN_WIZNEXT: {
        // A field that fails validation keeps the wizard on this page.
        if (!UpdateData(true))
            return -1;
        // Assume a plain Next first; a jump below replaces the 0 with this page's id.
        if (m_pWizard != nullptr)
            m_pWizard->m_nFromPage = 0;
        // Drops a target left from an earlier visit, so SetNextPage counts only when called during
        // OnWizardNext.
        m_nNextPage = 0;
        bool moveOn = OnWizardNext();
        if (m_nNextPage != 0 && moveOn) {
            // The origin must be in place before the jump, because the target page reads it when
            // it becomes active.
            if (m_pWizard != nullptr)
                m_pWizard->m_nFromPage = m_nTemplateId;
            sheet.SetCurSelId(m_nNextPage);
            // The jump has already moved the wizard, so the sheet's own step to the neighbouring
            // page is refused.
            moveOn = false;
        }
        return moveOn ? 0 : -1;
    }
    case zl::ui::PSN_WIZBACK: {
        if (!UpdateData(true))
            return -1;
        if (m_pWizard != nullptr)
            m_pWizard->m_nFromPage = CWizardSheet::kFromBack;
        bool moveOn = OnWizardBack();
        if (m_nBackPage != 0 && moveOn) {
            sheet.SetCurSelId(m_nBackPage);
            moveOn = false;
        }
        return moveOn ? 0 : -1;
    }
    case zl::ui::PSN_WIZFINISH:
        // Called by hand to store the check box; its answer is ignored, and the box is saved even
        // if validation then fails.
        OnKillActive();
        if (!UpdateData(true))
            return 1;
        return OnWizardFinish() ? 0 : 1;
    default: return CPropSheetPage::OnNotify(sheet, code);
    }
}

bool CWizardPage::OnPaint(QPainter& painter)
{
    if (m_hBitmap.isNull())
        return false;
    const int width = m_nPanelWidth;
    const int height = m_nPanelHeight;
    // The background is needed only where the bitmap leaves part of the panel uncovered.
    if (m_hBitmap.width() < width - 2 || m_hBitmap.height() < height - 2)
        painter.fillRect(QRect(QPoint(1, 1), QPoint(width - 3, height - 3)),
                         FromColorRef(m_crPanel));
    // Centres the bitmap: one 100 pixels wide in a panel of 120 starts at x = 10. A larger one
    // gets a negative offset.
    painter.drawPixmap((width - m_hBitmap.width()) / 2, (height - m_hBitmap.height()) / 2,
                       m_hBitmap);
    const QPalette& palette = GetSafeHwnd()->palette();
    // Light lines at the right and bottom and dark ones at the left and top make the panel look
    // sunken.
    painter.setPen(palette.color(QPalette::Light));
    painter.drawLine(width - 1, 0, width - 1, height - 1);
    painter.drawLine(width - 1, height - 1, 0, height - 1);
    painter.setPen(palette.color(QPalette::Dark));
    painter.drawLine(0, height - 2, 0, 0);
    painter.drawLine(0, 0, width - 2, 0);
    return true;
}

}  // namespace zl::fw
