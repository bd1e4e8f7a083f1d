#include "browser/ui/system_command_dlg.h"

#include "browser/history/history.h"
#include "browser/ui/history_box.h"
#include "browser/ui/small_dialog_ids.h"
#include "engine/prompts/line_text_check.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace zl::browser {

using namespace small_dialog_ids;

const zl::ModuleDialog g_systemCommandTemplate{kSystemCommandDlg, &BuildSystemCommandDlg};

namespace {

constexpr const char* kPrefix = "SystemCommand";
constexpr int kShown = 5;

}  // namespace

SystemCommandDlg::SystemCommandDlg(QWidget* parent, std::string* text)
    : Dialog(kSystemCommandDlg, parent), m_pText(text)
{
}

void SystemCommandDlg::DoDataExchange(zl::ui::DataExchange* dx)
{
    // Writes straight into the caller's string, which must outlive the dialog. It runs before
    // AddHistory, so that the history gets the command just typed.
    engine::DDX_SingleLine(dx, kCommand, *m_pText);
    if (dx->Saving()) {
        AddHistory(kPrefix, *m_pText);
        return;
    }
    if (auto* icon = GetDlgItem<zl::ui::StaticText>(kIcon))
        icon->SetIcon(zl::ui::SystemIcon::Question);
    FillHistory(GetSafeHwnd(), kPrefix, kCommand, kShown);
}

}  // namespace zl::browser
