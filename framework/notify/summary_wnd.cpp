/*
 * Lists transferred files in a window and carries out open, delete and rename on the files
 * themselves. AddFile stores the full path in m_paths under a fresh key and puts that key in the
 * row's item data; the commands go back through RowPath to find the file. Menu choices arrive
 * through OnCommand, the Delete and Enter keys through eventFilter, and the end of a label edit
 * through OnNotify. Create reads the window's place from the profile, and OnDestroy, run by
 * closeEvent or else by the destructor, writes it back.
 */
#include "framework/notify/summary_wnd.h"

#include "platform/app/app_context.h"
#include "platform/ui/controls/qt_text.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/frame_wnd.h"
#include "platform/ui/docview/view.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/menu.h"
#include "platform/ui/services/message_box.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace zl::fw {

namespace {

constexpr const char* kSection = "SummaryWindow";
constexpr int kDefaultOffset = 50;
constexpr int kDefaultWidth = 590;  // plus the main window's frame allowance
constexpr int kDefaultHeight = 200;
constexpr int kDesktopMargin = 10;  // this much of the window stays on the desktop

struct SplitPath {
    std::string name;    // without its extension
    std::string folder;  // without the trailing '/'
};

// Cuts the folder off first, so a dot in it cannot be taken for the extension:
// "/home/v1.2/a.tar.gz" gives folder "/home/v1.2" and name "a.tar". A path without '/' leaves the
// folder empty.
SplitPath Split(std::string_view path)
{
    SplitPath split;
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        split.name = path;
    } else {
        split.name = path.substr(slash + 1);
        split.folder = path.substr(0, slash);
    }
    if (const std::size_t dot = split.name.rfind('.'); dot != std::string::npos)
        split.name.erase(dot);
    return split;
}

// The extension with its '.', of the file's name only: a dot in a folder's name is none.
std::string_view NameExtension(std::string_view path)
{
    const std::size_t slash = path.rfind('/');
    const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

// A name the user typed may only name a file in the row's own folder.
bool AcceptableName(std::string_view text)
{
    // The explicit length 2 keeps the NUL in the set; built from the literal alone, the view would
    // end before it and only '/' would be searched for.
    return !text.empty() && text != "." && text != ".." &&
           text.find_first_of(std::string_view("/\0", 2)) == std::string_view::npos;
}

std::time_t CreationTime(const QFileInfo& info)
{
    // Not every file system records a file's birth; its last change stands in then.
    QDateTime created = info.birthTime();
    if (!created.isValid())
        created = info.lastModified();
    return std::time_t(created.toSecsSinceEpoch());
}

int ProfileInt(const char* entry, int defaultValue)
{
    return int(appContext().GetProfileInt(kSection, entry, defaultValue));
}

// What the main window's frame and bars add to the width of its active view.
int FrameAllowance(QWidget* main)
{
    // A frame 1024 wide around a view of 1000 gives 24, and Create then defaults to 590 + 24 =
    // 614. Without an active view the main window's own width is used, which leaves just its
    // border.
    const auto* frame = qobject_cast<ui::CFrameWnd*>(main);
    ui::CView* view = frame != nullptr ? frame->GetActiveView() : nullptr;
    const int viewWidth = view != nullptr ? view->Widget()->width() : main->width();
    return main->frameGeometry().width() - viewWidth;
}

}  // namespace

CSummaryWnd::CSummaryWnd()
{
    Attach(this);
    setWindowIcon(QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation));
    setWindowTitle(QStringLiteral("Transfer Summary"));
    // Closing deletes the object, so it has to be made with new, and a plain pointer to it is dead
    // after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    m_list.Create(LVS_SHOWSELALWAYS | LVS_EDITLABELS | LVS_OWNERDRAWFIXED, QRect(), this, 0,
                  m_types.GetImageList(0), m_types.GetImageList(1), nullptr);
    m_list.InsertColumn(kName, "Name", 120, LVCFMT_LEFT);
    m_list.InsertColumn(kFolder, "In Folder", 120, LVCFMT_LEFT);
    m_list.InsertColumn(kSize, "Size", 50, LVCFMT_RIGHT);
    m_list.InsertColumn(kType, "Type", 120, LVCFMT_LEFT);
    m_list.InsertColumn(kCreated, "Created", 180, LVCFMT_LEFT);
    auto* view = static_cast<QAbstractItemView*>(m_list.ActiveView());
    // Key presses go to the focused view and not to this window, so they are caught on their way
    // there.
    view->installEventFilter(this);
    QObject::connect(view, &QAbstractItemView::doubleClicked, this, [this] { OnOpen(); });
}

CSummaryWnd::~CSummaryWnd()
{
    // After a close the rows are cleared and the place has been dealt with already; this covers a
    // window destroyed without one.
    if (!m_bDestroyed)
        OnDestroy();
    Detach();
}

bool CSummaryWnd::Create()
{
    QWidget* main = ui::AfxGetMainWnd();
    const bool mainMinimized = main != nullptr && main->isMinimized();
    QRect base;
    int allowance = 2 * QApplication::style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    // With no main window, or a minimised one, base stays an empty rectangle at (0, 0) and the
    // stored offsets count from the desktop's corner.
    if (main != nullptr && !mainMinimized) {
        base = main->frameGeometry();
        allowance = FrameAllowance(main);
    }
    allowance = std::max(allowance, 0);

    int left = base.left() + ProfileInt("XPos", kDefaultOffset);
    int top = base.top() + ProfileInt("YPos", kDefaultOffset);
    int width = ProfileInt("Width", allowance + kDefaultWidth);
    int height = ProfileInt("Height", kDefaultHeight);
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QSize desktop = screen != nullptr ? screen->geometry().size() : QSize(640, 480);
    // On a desktop 1920 wide, left ends up between 0 and 1910. The inner max keeps the upper bound
    // from falling below 0, since std::clamp requires its bounds in order.
    left = std::clamp(left, 0, std::max(desktop.width() - kDesktopMargin, 0));
    top = std::clamp(top, 0, std::max(desktop.height() - kDesktopMargin, 0));
    if (width < kDesktopMargin)
        width = allowance + kDefaultWidth;
    if (height < kDesktopMargin)
        height = kDefaultHeight;

    // Owned by the main window: above it, and gone with it.
    setParent(main, Qt::Window);
    move(left, top);
    resize(width, height);
    if (mainMinimized)
        showMinimized();
    else
        show();
    return true;
}

std::string CSummaryWnd::SizeText(const CLocaleInfo& locale, std::int64_t size)
{
    // 2048 bytes give "2KB", 2049 give "3KB" and an empty file "0KB".
    return locale.FormatNumber(size / 1024 + (size % 1024 != 0 ? 1 : 0)) + "KB";
}

// A path that does not exist adds no row, but a minimised window may still come back up. The same
// path added twice gives two rows with separate keys.
void CSummaryWnd::AddFile(std::string_view path)
{
    const QFileInfo info(ui::ToQString(path));
    if (info.exists()) {
        const SplitPath split = Split(path);
        std::string typeName;
        int image = -1;
        m_types.GetTypeInfo(path, typeName, image);
        // Keys are counted up and not reused, so a row keeps its path when rows around it go,
        // which row numbers could not ensure.
        const std::uintptr_t key = m_nextPathKey++;
        m_paths.emplace(key, std::string(path));
        m_list.InsertItem(-1, image, key, split.name,
                          {split.folder, SizeText(m_locale, info.size()), typeName,
                           m_locale.FormatDateTime(CreationTime(info), false)});
    }
    QWidget* main = ui::AfxGetMainWnd();
    if ((main == nullptr || !main->isMinimized()) && isMinimized())
        showNormal();
}

bool CSummaryWnd::UpdateFileColumns(int row, const std::string& path)
{
    const QFileInfo info(ui::ToQString(path));
    if (!info.exists())
        return false;
    m_list.SetItemText(row, kSize, SizeText(m_locale, info.size()));
    m_list.SetItemText(row, kCreated, m_locale.FormatDateTime(CreationTime(info), false));
    return true;
}

void CSummaryWnd::RefreshItems()
{
    m_locale.Load();
    // The index moves on only past a row that stays; after a deletion the next row has taken the
    // same index.
    for (int row = 0; row < m_list.GetItemCount();) {
        if (UpdateFileColumns(row, RowPath(row)))
            ++row;
        else
            DeleteRow(row);
    }
}

std::string CSummaryWnd::RowPath(int row) const
{
    const auto found = m_paths.find(m_list.GetItemData(row));
    return found != m_paths.end() ? found->second : std::string();
}

void CSummaryWnd::DeleteRow(int row)
{
    // The key has to be read while the row still exists.
    m_paths.erase(m_list.GetItemData(row));
    m_list.DeleteItem(row);
}

void CSummaryWnd::DeleteAllRows()
{
    m_list.DeleteAllItems();
    m_paths.clear();
}

void CSummaryWnd::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_list.setGeometry(rect());
}

void CSummaryWnd::closeEvent(QCloseEvent* event)
{
    OnDestroy();
    event->accept();
}

void CSummaryWnd::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LocaleChange)
        RefreshItems();
}

// The rows go in every case. The place is saved only when neither window is minimised, so
// otherwise the earlier profile values stand.
void CSummaryWnd::OnDestroy()
{
    m_bDestroyed = true;
    DeleteAllRows();
    QWidget* main = ui::AfxGetMainWnd();
    if ((main != nullptr && main->isMinimized()) || isMinimized())
        return;
    const QPoint origin = main != nullptr ? main->frameGeometry().topLeft() : QPoint();
    // Offsets from the main window's frame, which Create adds back: a main window at (300, 200)
    // and this one at (350, 250) store 50 and 50. x() and y() include the frame as move() expects,
    // while width() and height() exclude it as resize() does.
    appContext().WriteProfileInt(kSection, "XPos", x() - origin.x());
    appContext().WriteProfileInt(kSection, "YPos", y() - origin.y());
    appContext().WriteProfileInt(kSection, "Width", width());
    appContext().WriteProfileInt(kSection, "Height", height());
}

bool CSummaryWnd::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    // Other modifiers are masked out, so Delete on the keypad, which carries KeypadModifier,
    // counts as plain; Shift, Ctrl or Alt with Delete goes on to the list.
    const Qt::KeyboardModifiers held = key->modifiers() &
                                       (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    if (key->key() == Qt::Key_Delete && held == Qt::NoModifier) {
        OnDelete();
        return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        OnOpen();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

bool CSummaryWnd::OnNotify(ui::NMHDR& header, std::intptr_t* result)
{
    if (header.hwndFrom != &m_list || header.code != LVN_ENDLABELEDIT)
        return false;
    const auto& edited = static_cast<const NMLVENDLABELEDIT&>(header);
    *result = OnListEndLabelEdit(edited.item, edited.text);
    return true;
}

bool CSummaryWnd::OnContextMenu(QWidget* clicked, QPoint screenPos)
{
    // A right click on the list; the keyboard's request comes as a right click at the
    // focused row (the list's own doing).
    if (clicked == &m_list && screenPos != QPoint(-1, -1))
        OnRButtonUp(mapFromGlobal(screenPos));
    return true;
}

void CSummaryWnd::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        // The menu's command may close this window.
        const QPointer<CSummaryWnd> self(this);
        OnRButtonUp(event->position().toPoint());
        if (!self)
            return;
    }
    QWidget::mouseReleaseEvent(event);
}

void CSummaryWnd::OnRButtonUp(QPoint point)
{
    unsigned flags = 0;
    // The list fills the client area from (0, 0): its coordinates are this window's.
    if (m_list.HitTest(point, &flags) < 0 || (flags & LVHT_ONITEM) == 0)
        return;
    // No child of this window, which may go while the menu runs.
    QMenu menu;
    QAction* open = ui::AddMenuItem(&menu, ID_SUMMARY_OPEN, "Open");
    QFont bold = open->font();
    bold.setBold(true);
    open->setFont(bold);
    menu.setDefaultAction(open);
    menu.addSeparator();
    ui::AddMenuItem(&menu, ID_SUMMARY_DELETE, "&Delete");
    ui::AddMenuItem(&menu, ID_SUMMARY_RENAME, "Rena&me");
    ui::TrackPopupMenu(menu, mapToGlobal(point), this);
}

bool CSummaryWnd::OnCommand(unsigned code, unsigned id)
{
    switch (id) {
    case ID_SUMMARY_OPEN: OnOpen(); return true;
    case ID_SUMMARY_DELETE: OnDelete(); return true;
    case ID_SUMMARY_RENAME: OnRename(); return true;
    default: return Window::OnCommand(code, id);
    }
}

void CSummaryWnd::OnOpen()
{
    for (int row = m_list.GetNextSelected(-1); row >= 0; row = m_list.GetNextSelected(row)) {
        const std::string path = RowPath(row);
        if (!path.empty())
            m_types.Launch(path);
    }
}

// Works in two passes: the files first, with the row numbers left alone, and the rows after that.
// Nothing happens without a selection or unless the answer is Yes.
void CSummaryWnd::OnDelete()
{
    const int count = m_list.GetSelectedCount();
    if (count == 0)
        return;
    const int first = m_list.GetNextSelected(-1);
    const std::string question =
        count == 1 ? "Are you sure you want to delete \"" +
                         QFileInfo(ui::ToQString(RowPath(first))).fileName().toStdString() + "\"?"
                   : "Are you sure you want to delete these " + std::to_string(count) + " files?";
    if (ui::MessageBox(this, question, {}, ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
        return;
    for (int row = first; row >= 0; row = m_list.GetNextSelected(row)) {
        const QString path = ui::ToQString(RowPath(row));
        if (path.isEmpty() || !QFileInfo::exists(path))
            continue;
        // To the desktop's trash; where there is none, the file is removed.
        QFile file(path);
        if (file.moveToTrash() || file.remove())
            continue;
        ui::MessageBox(
            this, "Cannot delete " + path.toStdString() + ": " + file.errorString().toStdString(),
            {}, ui::MB_ICONEXCLAMATION);
        return;
    }
    // Deleting a row moves the following ones up, so the search restarts one before it. With rows
    // 2 and 3 selected, deleting 2 turns 3 into 2, and searching from 1 finds it.
    for (int row = m_list.GetNextSelected(-1); row >= 0; row = m_list.GetNextSelected(row - 1))
        DeleteRow(row);
}

void CSummaryWnd::OnRename()
{
    // Renaming works on the focused row, whatever is selected; the typed name comes back through
    // OnNotify.
    const int focused = m_list.GetNextFocused(-1);
    if (focused >= 0)
        m_list.EditItem(focused);
}

std::intptr_t CSummaryWnd::OnListEndLabelEdit(int item, const std::string& text)
{
    const std::string oldPath = RowPath(item);
    if (oldPath.empty() || !AcceptableName(text))
        return 0;
    // The label hides the extension, so the old one is put back: "report" typed for "/d/a.txt"
    // renames it to "/d/report.txt", and "b.pdf" gives "/d/b.pdf.txt".
    const std::string_view oldExtension = NameExtension(oldPath);
    const std::string newPath = m_list.GetItemText(item, kFolder) + "/" + text +
                                std::string(oldExtension);
    // QFile::rename refuses a name that exists: a rename never replaces another file.
    if (!QFile::rename(ui::ToQString(oldPath), ui::ToQString(newPath)))
        return 0;
    std::string shown = text;
    // Only a file that had no extension can gain one here, and with it a new type and icon. The
    // search from position 1 skips a leading dot: "notes.txt" is shown as "notes", while ".notes"
    // stays whole.
    if (oldExtension.empty() && text.find('.', 1) != std::string::npos) {
        std::string typeName;
        int image = -1;
        m_types.GetTypeInfo(newPath, typeName, image);
        shown.erase(text.rfind('.'));
        m_list.SetItemImage(item, image);
        m_list.SetItemText(item, kType, typeName);
    }
    m_list.SetItemText(item, kName, shown);
    // The key stays the same and only the path behind it changes, so later commands find the
    // renamed file.
    m_paths[m_list.GetItemData(item)] = newPath;
    return 0;
}

}  // namespace zl::fw
