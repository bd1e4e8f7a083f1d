#include "framework/notedialog/progress_note_dlg.h"

#include "framework/resource/resource_library.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/docview/win_app.h"

#include <QScreen>
#include <QWidget>

namespace zl::fw {

namespace {

constexpr std::size_t kTextLimit = 79;  // the note's text buffer, without its terminator

// The note's format with the name in place of its first "%s"; "%%" gives "%", and nothing
// else in the format or the name is read as a conversion.
std::string FormatNote(std::string_view format, std::string_view name)
{
    std::string out;
    bool inserted = false;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '%' && i + 1 < format.size()) {
            if (format[i + 1] == '%') {
                out += '%';
                ++i;
                continue;
            }
            if (format[i + 1] == 's' && !inserted) {
                out += name;
                inserted = true;
                ++i;
                continue;
            }
        }
        out += format[i];
    }
    return out;
}

}  // namespace

CProgressNoteDlg::CProgressNoteDlg(std::string itemName)
    : Dialog(IDD_RES_WAYFILE_NOTE, zl::ui::AfxGetMainWnd(), g_hResources),
      m_strNoteItem(std::move(itemName))
{
    Create();
}

CProgressNoteDlg::~CProgressNoteDlg()
{
    DestroyWindow();
}

bool CProgressNoteDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    QWidget* text = GetDlgItem(IDC_WAYFILE_NOTE_TEXT);
    if (text != nullptr) {
        std::string format = zl::ui::GetWindowText(text);
        if (format.size() > kTextLimit)
            format.resize(kTextLimit);
        zl::ui::SetWindowText(text, FormatNote(format, m_strNoteItem));
    }
    // Centred over the main window, or on the screen without one.
    if (QWidget* window = GetSafeHwnd()) {
        window->adjustSize();
        const QWidget* over = GetParentWindow();
        const QRect area =
            over != nullptr ? over->geometry()
                            : (window->screen() ? window->screen()->availableGeometry() : QRect());
        if (!area.isNull())
            window->move(area.center() - window->rect().center());
    }
    return true;
}

}  // namespace zl::fw
