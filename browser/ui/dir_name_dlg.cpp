/*
 * One dialog serves two commands: `change`, given at construction, picks the prompt string and
 * later the history list. Loading puts the caller's string in the field and then sets up the
 * prompt, the icon and the recent names. Saving writes the field straight back to the caller's
 * string and adds it to the history.
 */
#include "browser/ui/dir_name_dlg.h"

#include "browser/history/history.h"
#include "browser/ui/history_box.h"
#include "browser/ui/small_dialog_ids.h"
#include "engine/prompts/line_text_check.h"
#include "framework/resource/res_string.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace zl::browser {

using namespace small_dialog_ids;

const zl::ModuleDialog g_dirNameTemplate{kDirNameDlg, &BuildDirNameDlg};
const zl::ModuleStrings g_dirNameStrings{
    {IDS_CHANGE_DIR_PROMPT, "Please enter the name of the directory you would like to change to."},
    {IDS_CREATE_DIR_PROMPT, "Please enter the name of the directory you would like to create."}};

namespace {

constexpr int kShown = 5;

}  // namespace

DirNameDlg::DirNameDlg(QWidget* parent, bool change, std::string* text)
    : Dialog(kDirNameDlg, parent),
      m_bChange(change),
      m_strPrompt(fw::LoadResString(zl::ProgramModule(),
                                    change ? IDS_CHANGE_DIR_PROMPT : IDS_CREATE_DIR_PROMPT)),
      m_pText(text)
{
}

void DirNameDlg::DoDataExchange(zl::ui::DataExchange* dx)
{
    engine::DDX_SingleLine(dx, kDirName, *m_pText);
    // Separate keys keep names typed for changing folders out of the list offered for creating
    // them, and the other way round.
    const char* prefix = m_bChange ? "HostDirectoryChange" : "HostDirectoryCreate";
    // The field has been exchanged by now, so on saving the history gets the name just typed, not
    // the one the dialog opened with.
    if (dx->Saving()) {
        AddHistory(prefix, *m_pText);
        return;
    }
    if (auto* prompt = GetDlgItem<zl::ui::StaticText>(kDirPrompt))
        prompt->SetWindowText(m_strPrompt);
    if (auto* icon = GetDlgItem<zl::ui::StaticText>(kIcon))
        icon->SetIcon(zl::ui::SystemIcon::Question);
    FillHistory(GetSafeHwnd(), prefix, kDirName, kShown);
}

}  // namespace zl::browser
