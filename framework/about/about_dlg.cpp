/*
 * The constructor makes all the dialog's texts: the build stamp is parsed from the time and date
 * texts handed in, the memory figures are read from the system, and the locale formats the figures
 * and the build day. DoDataExchange ties these strings to the template's controls. OnInitDialog
 * then adds the hidden animation, the icon, the OK connection and the window title, and installs
 * an event filter that passes double clicks on to OnLButtonDblClk. That method plays the
 * animation, and the stop notice hides it again.
 */
#include "framework/about/about_dlg.h"

#include "framework/locale/locale_info.h"
#include "framework/resource/resource_ids.h"
#include "framework/resource/resource_library.h"
#include "platform/ui/controls/animation.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"

#include <QAbstractButton>
#include <QEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>

#include <sys/sysinfo.h>

namespace zl::fw {

namespace {

constexpr int kMonthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr int kFirstDayOfCount = 24;
// Set on the animation control and used again to subscribe to its stop notice, so both uses must
// keep the same number.
constexpr int kAnimationId = 103;
constexpr int kIconId = 0xFFFF;

bool IsLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The value of a "Name:   1234 kB" line, in kilobytes.
bool MemInfoValue(const std::string& text, const char* name, std::uint64_t& value)
{
    // The leading newline keeps the name from matching inside a longer one. The first line of the
    // text has no newline before it, so the compare below tests it separately.
    const std::size_t at = text.find(std::string("\n") + name + ":");
    const std::size_t start = text.compare(0, std::strlen(name) + 1, std::string(name) + ":") == 0
                                  ? std::strlen(name) + 1
                                  : (at == std::string::npos ? at : at + std::strlen(name) + 2);
    if (start == std::string::npos)
        return false;
    char* end = nullptr;
    // Blanks before the digits are skipped and reading stops at the unit; an end that has not
    // moved means there was no number.
    value = std::strtoull(text.c_str() + start, &end, 10);
    return end != text.c_str() + start;
}

}  // namespace

BuildStamp ParseBuildStamp(const char* buildTime, const char* buildDate)
{
    static constexpr char kMonths[] = "JanFebMarAprMayJunJulAugSepOctNovDec";
    BuildStamp stamp;
    const std::string date(buildDate ? buildDate : "");
    const std::string time(buildTime ? buildTime : "");
    if (date.size() < 11)
        return stamp;
    // The offset in the run of names gives the month: "Aug" is at 21, and 21 / 3 + 1 is 8. An
    // unknown name counts as January.
    const char* found = std::strstr(kMonths, date.substr(0, 3).c_str());
    const int month = found ? static_cast<int>(found - kMonths) / 3 + 1 : 1;
    // __DATE__ pads a day below 10 with a blank, which atoi skips.
    const int day = std::atoi(date.substr(4, 2).c_str());
    const int year = std::atoi(date.substr(7, 4).c_str());

    // Starts negative early in a month and is made up by the months before: Aug 3 1995 gives 3 -
    // 24 = -21, plus 212 days is 191. Jan 10 1996 stays at -14, so the 365 days of 1995 are added,
    // giving 351.
    long count = day - kFirstDayOfCount;
    for (int m = 1; m < month; ++m)
        count += kMonthDays[m - 1];
    // Before the 24th of January the count goes on from the year before instead of wrapping
    // around to a huge unsigned number.
    if (count <= 0)
        count += IsLeapYear(year - 1) ? 366 : 365;
    stamp.count = static_cast<unsigned long>(count);
    stamp.hour = time.substr(0, 2);

    tzset();
    std::tm midnight{};
    midnight.tm_year = year - 1900;
    midnight.tm_mon = month - 1;
    midnight.tm_mday = day;
    // A negative value lets mktime work out whether daylight saving time applied on that day.
    midnight.tm_isdst = -1;
    stamp.day = std::mktime(&midnight);
    return stamp;
}

bool ParseMemInfo(const std::string& text, MemoryFigures& figures)
{
    std::uint64_t total = 0;
    std::uint64_t available = 0;
    if (!MemInfoValue(text, "MemTotal", total) || !MemInfoValue(text, "MemAvailable", available) ||
        total == 0)
        return false;
    // Reached only when both values were found, so a refused text leaves the caller's figures as
    // they were. Capping the available memory at the total keeps the share within 100.
    figures.totalKb = total;
    figures.freePercent = static_cast<int>(std::min<std::uint64_t>(available, total) * 100 / total);
    return true;
}

MemoryFigures ReadMemoryFigures()
{
    MemoryFigures figures;
    // If the file cannot be read the text stays empty, ParseMemInfo refuses it and sysinfo takes
    // over.
    std::ifstream file("/proc/meminfo");
    std::ostringstream text;
    text << file.rdbuf();
    if (ParseMemInfo(text.str(), figures))
        return figures;
    struct sysinfo info {};
    if (sysinfo(&info) == 0 && info.totalram > 0) {
        // sysinfo counts in units of mem_unit bytes, hence the scaling to kilobytes; the
        // percentage needs none, as both its terms use the same unit.
        figures.totalKb = static_cast<std::uint64_t>(info.totalram) * info.mem_unit / 1024;
        figures.freePercent = static_cast<int>(static_cast<std::uint64_t>(info.freeram) * 100 /
                                               info.totalram);
    }
    return figures;
}

bool IsModifierState(bool shift, bool ctrl, bool alt)
{
    // Asks the window system for the keys held now, not for the state kept from the last event Qt
    // handled.
    const Qt::KeyboardModifiers held = QGuiApplication::queryKeyboardModifiers();
    return held.testFlag(Qt::ShiftModifier) == shift &&
           held.testFlag(Qt::ControlModifier) == ctrl && held.testFlag(Qt::AltModifier) == alt;
}

// Only watches: returning false lets the window handle the double click as usual.
class CAboutDlg::DoubleClickFilter : public QObject {
public:
    explicit DoubleClickFilter(CAboutDlg& dialog) : m_dialog(dialog) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseButtonDblClick)
            m_dialog.OnLButtonDblClk();
        return false;
    }

private:
    CAboutDlg& m_dialog;
};

CAboutDlg::CAboutDlg(QIcon icon, unsigned animationId, const char* buildTime, const char* buildDate,
                     std::string title)
    : Dialog(IDD_RES_ABOUT, nullptr, g_hResources),
      m_strTitle(std::move(title)),
      m_strNotice(
          "Copyright Quillon. All rights reserved. This program is protected by copyright "
          "law; copying or distributing it without permission is not allowed."),
      m_strVersion("Version 1.0  (Beta-1 Release)"),
      m_hIcon(std::move(icon)),
      m_nAnimationId(animationId)
{
    const CLocaleInfo locale;
    const MemoryFigures memory = ReadMemoryFigures();
    m_strMemory = locale.FormatNumber(static_cast<std::int64_t>(memory.totalKb)) + " KB";
    m_strFree = locale.FormatNumber(memory.freePercent) + "% Free";
    const BuildStamp stamp = ParseBuildStamp(buildTime, buildDate);
    m_strBuild = "Build " + std::to_string(stamp.count) + "." + stamp.hour + " (" +
                 locale.FormatDate(stamp.day, false) + ")";
}

// Defined here, where DoubleClickFilter is complete, because the unique_ptr member must be able to
// delete it.
CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(zl::ui::DataExchange* dx)
{
    Dialog::DoDataExchange(dx);
    zl::ui::DDX_Text(dx, IDC_ABOUT_TITLE, m_strTitle);
    zl::ui::DDX_Text(dx, IDC_ABOUT_BUILD, m_strBuild);
    zl::ui::DDX_Text(dx, IDC_ABOUT_NOTICE, m_strNotice);
    zl::ui::DDX_Text(dx, IDC_ABOUT_VERSION, m_strVersion);
    zl::ui::DDX_Text(dx, IDC_ABOUT_MEMORY, m_strMemory);
    zl::ui::DDX_Text(dx, IDC_ABOUT_FREE, m_strFree);
}

bool CAboutDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    QWidget* window = GetSafeHwnd();
    m_animate = new zl::ui::Animation(window);
    zl::ui::setControlId(m_animate, kAnimationId);
    m_animate->setGeometry(40, 15, 150, 85);
    m_animate->hide();
    OnNotification(zl::ui::ACN_STOP, kAnimationId, [this] { m_animate->hide(); });

    auto* iconLabel = new QLabel(window);
    zl::ui::setControlId(iconLabel, kIconId);
    iconLabel->setGeometry(6, 12, 32, 32);
    iconLabel->setPixmap(m_hIcon.pixmap(32, 32));
    iconLabel->show();

    // The template is the Resources module's, built with plain Qt buttons: its OK reaches the
    // dialog from here.
    if (auto* ok = zl::ui::findControl<QAbstractButton>(window, zl::ui::IDOK))
        QObject::connect(ok, &QAbstractButton::clicked, window, [this] { OnOK(); });

    window->setWindowTitle(QString::fromStdString("About " + m_strTitle));
    // The window does not own its event filter, so the dialog keeps it alive in m_filter.
    m_filter = std::make_unique<DoubleClickFilter>(*this);
    window->installEventFilter(m_filter.get());
    return true;
}

void CAboutDlg::OnLButtonDblClk()
{
    // An animation id of 0 means there is none to play, and m_animate is null until OnInitDialog
    // has run.
    if (!IsModifierState(true, true, true) || m_nAnimationId == 0 || !m_animate)
        return;
    m_animate->show();
    m_animate->raise();
    if (m_animate->Open(m_nAnimationId))
        m_animate->Play(0, -1, 1);
}

}  // namespace zl::fw
