#include "platform/ui/dialogs/property_sheet.h"

#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/modal_run.h"
#include "platform/ui/docview/win_app.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <memory>

namespace zl::ui {

// The sheet's window: Esc and the title bar's close button are a click on Cancel.
class PropertySheet::Frame : public QDialog {
public:
    Frame(PropertySheet* sheet, QWidget* parent) : QDialog(parent), m_sheet(sheet)
    {
        setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    }

    void reject() override { m_sheet->OnCancel(); }

protected:
    // Ctrl+PageDown and Ctrl+PageUp turn the tabs from anywhere in the sheet, as Ctrl+Tab does.
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool turn = event->modifiers() == Qt::ControlModifier &&
                          (event->key() == Qt::Key_PageDown || event->key() == Qt::Key_PageUp);
        if (turn && m_sheet->TurnTab(event->key() == Qt::Key_PageDown ? 1 : -1))
            return;
        QDialog::keyPressEvent(event);
    }

private:
    PropertySheet* m_sheet;
};

namespace {

// Keeps a flag set for a stretch of code, so that the tab widget's signals during our own
// changes are not taken for the user's.
class Guard {
public:
    explicit Guard(bool& flag) : m_flag(flag), m_was(flag) { m_flag = true; }
    ~Guard() { m_flag = m_was; }
    Guard(const Guard&) = delete;
    Guard& operator=(const Guard&) = delete;

private:
    bool& m_flag;
    bool m_was;
};

// The sheet's buttons are never auto-default: Enter presses the button drawn as the default
// (OK, Next or Finish), also when the focus rests on Back or Cancel.
QPushButton* MakeButton(const QString& text, int id)
{
    auto* button = new QPushButton(text);
    button->setAutoDefault(false);
    setControlId(button, id);
    return button;
}

bool CanTakeFocus(const QWidget* widget, const QWidget* within)
{
    return widget != nullptr && widget->isEnabled() && widget->isVisibleTo(within) &&
           (widget->focusPolicy() & Qt::TabFocus) != 0;
}

// The first control of `page` that Tab reaches.
QWidget* FirstControl(QWidget* page)
{
    for (QWidget* w = page->nextInFocusChain(); w != page && page->isAncestorOf(w);
         w = w->nextInFocusChain()) {
        if (CanTakeFocus(w, page))
            return w;
    }
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (CanTakeFocus(w, page))
            return w;
    }
    return nullptr;
}

}  // namespace

PropertySheet::PropertySheet(std::string caption, QWidget* parent, unsigned flags, int startPage)
    : m_caption(std::move(caption)), m_parent(parent), m_flags(flags), m_startPage(startPage)
{
}

PropertySheet::~PropertySheet()
{
    delete m_frame.data();
}

void PropertySheet::AddPage(SheetPage* page)
{
    InsertPage(GetPageCount(), page);
}

bool PropertySheet::InsertPage(int index, SheetPage* page)
{
    if (page == nullptr || index < 0 || index > GetPageCount())
        return false;
    Entry entry;
    entry.page = page;
    m_pages.insert(m_pages.begin() + index, entry);
    if (m_frame) {
        const Guard guard(m_switching);
        AddSlot(index);
        if (m_current >= index)
            ++m_current;
    }
    return true;
}

bool PropertySheet::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount())
        return false;
    if (m_frame && index == m_current) {
        const int neighbour = index + 1 < GetPageCount() ? index + 1 : index - 1;
        if (neighbour >= 0)
            MoveTo(neighbour, neighbour > index ? 1 : -1, false);
    }
    Entry entry = m_pages[static_cast<std::size_t>(index)];
    m_pages.erase(m_pages.begin() + index);
    if (m_frame) {
        const Guard guard(m_switching);
        if (m_tabs != nullptr)
            m_tabs->removeTab(index);
        else
            m_stack->removeWidget(entry.slot);
        delete entry.slot;
        if (m_current == index)
            m_current = -1;
        else if (m_current > index)
            --m_current;
    }
    return true;
}

bool PropertySheet::RemovePage(SheetPage* page)
{
    return RemovePage(GetPageIndex(page));
}

SheetPage* PropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)].page
                                                : nullptr;
}

int PropertySheet::GetPageIndex(const SheetPage* page) const
{
    for (int i = 0; i < GetPageCount(); ++i) {
        if (m_pages[static_cast<std::size_t>(i)].page == page)
            return i;
    }
    return -1;
}

SheetPage* PropertySheet::GetActivePage() const
{
    return GetPage(m_current);
}

QWidget* PropertySheet::GetPageWindow(const SheetPage* page) const
{
    const int index = GetPageIndex(page);
    return index >= 0 ? m_pages[static_cast<std::size_t>(index)].window.data() : nullptr;
}

QPushButton* PropertySheet::GetButton(int id) const
{
    return m_frame ? findControl<QPushButton>(m_frame, id) : nullptr;
}

void PropertySheet::BuildFrame()
{
    auto* frame = new Frame(this, OwnerOrMainWnd(m_parent));
    m_frame = frame;
    m_buttons.clear();
    frame->setWindowTitle(QString::fromStdString(m_caption));
    auto* layout = new QVBoxLayout(frame);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    if (IsWizard()) {
        auto* buttons = new QHBoxLayout;
        m_stack = new QStackedWidget;
        layout->addWidget(m_stack);
        auto* line = new QFrame;
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Sunken);
        layout->addWidget(line);
        if (m_flags & PSH_HASHELP)
            buttons->addWidget(MakeButton(QStringLiteral("&Help"), IDHELP));
        buttons->addStretch();
        buttons->addWidget(MakeButton(QStringLiteral("< &Back"), ID_WIZBACK));
        buttons->addWidget(MakeButton(QStringLiteral("&Next >"), ID_WIZNEXT));
        buttons->addWidget(MakeButton(QStringLiteral("&Finish"), ID_WIZFINISH));
        buttons->addSpacing(6);
        buttons->addWidget(MakeButton(QStringLiteral("Cancel"), IDCANCEL));
        layout->addLayout(buttons);
        QObject::connect(GetButton(ID_WIZBACK), &QPushButton::clicked, frame, [this] { OnBack(); });
        QObject::connect(GetButton(ID_WIZNEXT), &QPushButton::clicked, frame, [this] { OnNext(); });
        QObject::connect(GetButton(ID_WIZFINISH), &QPushButton::clicked, frame,
                         [this] { OnFinish(); });
        SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    } else {
        m_tabs = new QTabWidget;
        layout->addWidget(m_tabs);
        auto* box = new QDialogButtonBox;
        box->addButton(MakeButton(QStringLiteral("OK"), IDOK), QDialogButtonBox::AcceptRole);
        box->addButton(MakeButton(QStringLiteral("Cancel"), IDCANCEL),
                       QDialogButtonBox::RejectRole);
        if (!(m_flags & PSH_NOAPPLYNOW)) {
            box->addButton(MakeButton(QStringLiteral("&Apply"), ID_APPLY_NOW),
                           QDialogButtonBox::ApplyRole);
        }
        if (m_flags & PSH_HASHELP)
            box->addButton(MakeButton(QStringLiteral("&Help"), IDHELP), QDialogButtonBox::HelpRole);
        layout->addWidget(box);
        GetButton(IDOK)->setDefault(true);
        QObject::connect(GetButton(IDOK), &QPushButton::clicked, frame, [this] { OnOk(); });
        if (QPushButton* apply = GetButton(ID_APPLY_NOW)) {
            apply->setEnabled(false);
            QObject::connect(apply, &QPushButton::clicked, frame, [this] { OnApply(); });
        }
        QObject::connect(m_tabs, &QTabWidget::currentChanged, frame,
                         [this](int index) { OnTabChosen(index); });
    }
    QObject::connect(GetButton(IDCANCEL), &QPushButton::clicked, frame, [this] { OnCancel(); });
    for (int id : {IDHELP, ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, IDCANCEL, ID_APPLY_NOW}) {
        if (QPushButton* button = GetButton(id))
            m_buttons.push_back(button);
    }
    if (QPushButton* help = GetButton(IDHELP))
        QObject::connect(help, &QPushButton::clicked, frame, [this] { OnHelp(); });
    const Guard guard(m_switching);
    for (int i = 0; i < GetPageCount(); ++i)
        AddSlot(i);
}

void PropertySheet::AddSlot(int index)
{
    Entry& entry = m_pages[static_cast<std::size_t>(index)];
    // Measure the page without keeping it: the sheet is as large as its largest page, as a
    // template-sized Win32 sheet is, although pages are built only when first shown.
    const std::unique_ptr<QWidget> probe(entry.page->BuildPageWindow());
    QSize size;
    if (probe) {
        entry.title = probe->windowTitle();
        size = probe->sizeHint();
    }
    entry.slot = new QWidget;
    auto* layout = new QVBoxLayout(entry.slot);
    layout->setContentsMargins(0, 0, 0, 0);
    if (m_tabs != nullptr) {
        m_tabs->insertTab(index, entry.slot, entry.title);
    } else {
        m_stack->insertWidget(index, entry.slot);
    }
    QWidget* pages = m_tabs != nullptr ? static_cast<QWidget*>(m_tabs) : m_stack;
    for (const Entry& other : m_pages) {
        if (other.slot != nullptr)
            size = size.expandedTo(other.slot->minimumSize());
    }
    for (Entry& other : m_pages) {
        if (other.slot != nullptr)
            other.slot->setMinimumSize(size);
    }
    pages->updateGeometry();
}

void PropertySheet::EnsureCreated(int index)
{
    Entry& entry = m_pages[static_cast<std::size_t>(index)];
    if (entry.window)
        return;
    QWidget* window = entry.page->BuildPageWindow();
    if (window == nullptr)
        window = new QWidget;
    entry.slot->layout()->addWidget(window);
    entry.window = window;
    KeepSheetDefault(window);
    ButtonsAfter(window);
    entry.page->InitPage(window, this);
}

void PropertySheet::ButtonsAfter(QWidget* pageWindow)
{
    // A page joins the end of the sheet's Tab order, behind the buttons; move the buttons
    // behind it, so that Tab visits the page first.
    QWidget* last = nullptr;
    for (QWidget* w = m_frame->nextInFocusChain(); w != m_frame; w = w->nextInFocusChain()) {
        if (w == pageWindow || pageWindow->isAncestorOf(w))
            last = w;
    }
    for (QPushButton* button : m_buttons) {
        if (last != nullptr)
            QWidget::setTabOrder(last, button);
        last = button;
    }
}

QPushButton* PropertySheet::DefaultButton() const
{
    if (!IsWizard())
        return GetButton(IDOK);
    QPushButton* finish = GetButton(ID_WIZFINISH);
    return finish != nullptr && !finish->isHidden() ? finish : GetButton(ID_WIZNEXT);
}

void PropertySheet::FocusPage()
{
    QWidget* window = m_current >= 0 ? m_pages[static_cast<std::size_t>(m_current)].window.data()
                                     : nullptr;
    if (window == nullptr)
        return;
    // A control the page chose itself (in its initialisation) keeps the focus.
    QWidget* field = window->focusWidget();
    if (!CanTakeFocus(field, window) || !window->isAncestorOf(field))
        field = FirstControl(window);
    if (field != nullptr)
        field->setFocus(Qt::TabFocusReason);
}

void PropertySheet::KeepFocusOnAButton(QWidget* hadFocus)
{
    if (hadFocus == nullptr || CanTakeFocus(hadFocus, m_frame))
        return;
    // Left to Qt, the focus of a button that was just disabled or hidden moves on to the next
    // button, which is Cancel.
    if (QPushButton* byDefault = DefaultButton(); CanTakeFocus(byDefault, m_frame))
        byDefault->setFocus(Qt::OtherFocusReason);
    else
        FocusPage();
}

void PropertySheet::KeepSheetDefault(QWidget* pageWindow)
{
    // Enter in a sheet presses the sheet's default button: a page's own default button, which
    // took the dialog's default when the page joined it, is a plain push button here.
    for (QPushButton* button : pageWindow->findChildren<QPushButton*>()) {
        if (button->isDefault())
            button->setDefault(false);
    }
    if (QPushButton* sheetDefault = DefaultButton()) {
        sheetDefault->setDefault(false);
        sheetDefault->setDefault(true);
    }
}

int PropertySheet::IndexOfTemplate(unsigned templateId) const
{
    for (int i = 0; i < GetPageCount(); ++i) {
        if (m_pages[static_cast<std::size_t>(i)].page->PageTemplateId() == templateId)
            return i;
    }
    return -1;
}

void PropertySheet::ShowIndex(int index)
{
    {
        const Guard guard(m_switching);
        if (m_tabs != nullptr)
            m_tabs->setCurrentIndex(index);
        else
            m_stack->setCurrentIndex(index);
    }
    m_current = index;
    if (IsWizard() && m_caption.empty() && m_frame)
        m_frame->setWindowTitle(m_pages[static_cast<std::size_t>(index)].title);
    // A new wizard page takes the focus, so that typing goes to it; in a tab sheet the focus
    // stays with the tab that was chosen.
    if (IsWizard() || !m_frame->isVisible())
        FocusPage();
}

bool PropertySheet::MoveTo(int index, int direction, bool askCurrent)
{
    if (askCurrent && m_current >= 0 && GetPageWindow(GetActivePage()) != nullptr &&
        GetActivePage()->OnNotify(*this, PSN_KILLACTIVE) != 0)
        return false;
    int target = index;
    for (int tries = 0; tries < GetPageCount() && target >= 0 && target < GetPageCount(); ++tries) {
        EnsureCreated(target);
        const long answer = GetPage(target)->OnNotify(*this, PSN_SETACTIVE);
        if (answer == 0) {
            ShowIndex(target);
            return true;
        }
        const int jump = answer == -1 ? -1 : IndexOfTemplate(static_cast<unsigned>(answer));
        target = jump >= 0 ? jump : target + direction;
    }
    return false;
}

bool PropertySheet::SetActivePage(int index)
{
    if (!m_frame || index < 0 || index >= GetPageCount())
        return false;
    return MoveTo(index, index >= m_current ? 1 : -1, true);
}

bool PropertySheet::SetCurSelId(unsigned templateId)
{
    return SetActivePage(IndexOfTemplate(templateId));
}

void PropertySheet::Changed(SheetPage* page)
{
    const int index = GetPageIndex(page);
    if (index < 0)
        return;
    m_pages[static_cast<std::size_t>(index)].changed = true;
    if (QPushButton* apply = GetButton(ID_APPLY_NOW))
        apply->setEnabled(true);
}

void PropertySheet::Unchanged(SheetPage* page)
{
    const int index = GetPageIndex(page);
    if (index >= 0)
        m_pages[static_cast<std::size_t>(index)].changed = false;
    if (QPushButton* apply = GetButton(ID_APPLY_NOW))
        apply->setEnabled(IsApplyEnabled());
}

bool PropertySheet::IsApplyEnabled() const
{
    return std::any_of(m_pages.begin(), m_pages.end(), [](const Entry& e) { return e.changed; });
}

void PropertySheet::SetWizardButtons(unsigned flags)
{
    QPushButton* back = GetButton(ID_WIZBACK);
    QPushButton* next = GetButton(ID_WIZNEXT);
    QPushButton* finish = GetButton(ID_WIZFINISH);
    if (back == nullptr || next == nullptr || finish == nullptr)
        return;
    QWidget* focus = m_frame->focusWidget();
    QWidget* hadFocus = focus == back || focus == next || focus == finish ? focus : nullptr;
    // As in the classic wizard, Finish takes Next's place when the page asks for it.
    const bool showFinish = (flags & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0;
    back->setEnabled((flags & PSWIZB_BACK) != 0);
    next->setEnabled((flags & PSWIZB_NEXT) != 0);
    next->setVisible(!showFinish);
    finish->setVisible(showFinish);
    finish->setEnabled((flags & PSWIZB_FINISH) != 0);
    (showFinish ? finish : next)->setDefault(true);
    (showFinish ? next : finish)->setDefault(false);
    KeepFocusOnAButton(hadFocus);
}

void PropertySheet::CancelToClose()
{
    QPushButton* cancel = GetButton(IDCANCEL);
    const bool hadFocus = cancel != nullptr && m_frame->focusWidget() == cancel;
    if (cancel != nullptr)
        cancel->setEnabled(false);
    if (QPushButton* ok = GetButton(IDOK))
        ok->setText(QStringLiteral("Close"));
    if (hadFocus)
        KeepFocusOnAButton(cancel);
}

void PropertySheet::PressButton(SheetButton button)
{
    switch (button) {
    case SheetButton::Back: OnBack(); break;
    case SheetButton::Next: OnNext(); break;
    case SheetButton::Finish: OnFinish(); break;
    case SheetButton::Ok: OnOk(); break;
    case SheetButton::ApplyNow: OnApply(); break;
    case SheetButton::Cancel: OnCancel(); break;
    case SheetButton::Help: OnHelp(); break;
    }
}

bool PropertySheet::ApplyAll()
{
    if (m_current >= 0 && GetActivePage()->OnNotify(*this, PSN_KILLACTIVE) != 0)
        return false;
    for (int i = 0; i < GetPageCount(); ++i) {
        Entry& entry = m_pages[static_cast<std::size_t>(i)];
        if (!entry.window)
            continue;
        if (entry.page->OnNotify(*this, PSN_APPLY) != PSNRET_NOERROR) {
            // The failing page has reported its field; the sheet stays open on that page.
            if (i != m_current && MoveTo(i, 1, false)) {
                // The page was hidden when its field took the focus; give it again.
                if (QWidget* field = entry.window->focusWidget())
                    field->setFocus(Qt::OtherFocusReason);
            }
            return false;
        }
    }
    for (Entry& entry : m_pages)
        entry.changed = false;
    if (QPushButton* apply = GetButton(ID_APPLY_NOW))
        apply->setEnabled(false);
    return true;
}

void PropertySheet::OnOk()
{
    if (ApplyAll())
        End(1);
}

void PropertySheet::OnApply()
{
    ApplyAll();
}

void PropertySheet::OnCancel()
{
    if (QPushButton* cancel = GetButton(IDCANCEL); cancel != nullptr && !cancel->isEnabled())
        return;
    if (m_current >= 0 && GetActivePage()->OnNotify(*this, PSN_QUERYCANCEL) != 0)
        return;
    for (Entry& entry : m_pages) {
        if (entry.window)
            entry.page->OnNotify(*this, PSN_RESET);
    }
    End(0);
}

void PropertySheet::OnBack()
{
    if (m_current < 0)
        return;
    const long answer = GetActivePage()->OnNotify(*this, PSN_WIZBACK);
    if (answer == -1)
        return;
    const int target = answer == 0 ? m_current - 1 : IndexOfTemplate(static_cast<unsigned>(answer));
    if (target >= 0)
        MoveTo(target, -1, true);
}

void PropertySheet::OnNext()
{
    if (m_current < 0)
        return;
    const long answer = GetActivePage()->OnNotify(*this, PSN_WIZNEXT);
    if (answer == -1)
        return;
    const int target = answer == 0 ? m_current + 1 : IndexOfTemplate(static_cast<unsigned>(answer));
    if (target >= 0 && target < GetPageCount())
        MoveTo(target, 1, true);
}

void PropertySheet::OnFinish()
{
    if (m_current >= 0 && GetActivePage()->OnNotify(*this, PSN_WIZFINISH) != 0)
        return;
    End(1);
}

void PropertySheet::OnHelp()
{
    if (m_current >= 0)
        GetActivePage()->OnNotify(*this, PSN_HELP);
}

void PropertySheet::OnTabChosen(int index)
{
    if (m_switching || index == m_current)
        return;
    // Put the old tab back until the page that is being left agrees.
    {
        const Guard guard(m_switching);
        m_tabs->setCurrentIndex(m_current);
    }
    SetActivePage(index);
}

bool PropertySheet::TurnTab(int step)
{
    const int count = m_tabs != nullptr ? m_tabs->count() : 0;
    if (count < 2)
        return false;
    m_tabs->setCurrentIndex((m_tabs->currentIndex() + step + count) % count);
    return true;
}

void PropertySheet::End(int result)
{
    m_ended = true;
    m_result = result;
    if (m_frame)
        m_frame->done(result);
}

int PropertySheet::DoModal()
{
    if (m_pages.empty())
        return -1;
    delete m_frame.data();
    m_tabs = nullptr;
    m_stack = nullptr;
    m_buttons.clear();
    BuildFrame();
    if (m_onInitialized)
        m_onInitialized(*this);
    m_ended = false;
    m_result = 0;
    m_current = -1;
    const int start = std::clamp(m_startPage, 0, GetPageCount() - 1);
    if (!MoveTo(start, 1, false) && !MoveTo(0, 1, false)) {
        delete m_frame.data();
        return -1;
    }
    const int result = m_ended ? m_result : RunModal(m_frame);
    delete m_frame.data();
    m_tabs = nullptr;
    m_stack = nullptr;
    m_buttons.clear();
    m_current = -1;
    for (Entry& entry : m_pages) {
        entry.slot = nullptr;
        entry.changed = false;
    }
    return result;
}

}  // namespace zl::ui
