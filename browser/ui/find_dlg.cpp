/*
 * Moves the search text and three options between the caller's variables and the controls. The
 * flags are split into booleans for the check boxes and put together again on saving. "Find Next"
 * is enabled from the state of the boxes, once after loading and again after clicks.
 */
#include "browser/ui/find_dlg.h"

#include "browser/history/history.h"
#include "browser/ui/history_box.h"
#include "browser/ui/small_dialog_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"

namespace zl::browser {

using namespace small_dialog_ids;

const zl::ModuleDialog g_findTemplate{kFindDlg, &BuildFindDlg};

namespace {

constexpr const char* kPrefix = "SearchText";
constexpr int kShown = 5;

}  // namespace

FindDlg::FindDlg(QWidget* parent, std::string* text, std::uint32_t* flags)
    : Dialog(kFindDlg, parent), m_pText(text), m_pFlags(flags)
{
}

void FindDlg::DoDataExchange(zl::ui::DataExchange* dx)
{
    // These start from the caller's flags in both directions; on saving, the exchanges below
    // replace them with the state of the boxes.
    bool folders = (*m_pFlags & findFolders) != 0;
    bool files = (*m_pFlags & findFiles) != 0;
    bool whole = (*m_pFlags & findWholeString) != 0;
    zl::ui::DDX_Text(dx, kFindText, *m_pText);
    zl::ui::DDX_Check(dx, kFindFolders, folders);
    zl::ui::DDX_Check(dx, kFindFiles, files);
    zl::ui::DDX_Check(dx, kFindWholeString, whole);
    if (!dx->Saving()) {
        FillHistory(GetSafeHwnd(), kPrefix, kFindText, kShown);
        // This has to follow the DDX_Check calls, since it reads the boxes and not the flags.
        EnableFindNext();
        return;
    }
    // Starting from 0 means that only the three bits with a box survive. Folders and whole strings
    // ticked, for example, give 1 | 4 = 5.
    std::uint32_t chosen = 0;
    if (folders)
        chosen |= findFolders;
    if (files)
        chosen |= findFiles;
    if (whole)
        chosen |= findWholeString;
    *m_pFlags = chosen;
    AddHistory(kPrefix, *m_pText);
}

void FindDlg::EnableFindNext()
{
    // The boxes are asked directly because *m_pFlags changes only on saving. A missing box counts
    // as cleared.
    auto checked = [this](int id) {
        auto* box = GetDlgItem<zl::ui::CheckBox>(id);
        return box != nullptr && box->GetCheck() != 0;
    };
    if (QWidget* findNext = GetDlgItem(zl::ui::IDOK))
        findNext->setEnabled(checked(kFindFolders) || checked(kFindFiles));
}

bool FindDlg::OnCommand(unsigned code, unsigned id)
{
    const int control = static_cast<int>(id);
    // Clicks on OK and Cancel cannot change what is ticked, so they skip the update but still
    // reach the base class.
    if (code == zl::ui::BN_CLICKED && control != zl::ui::IDOK && control != zl::ui::IDCANCEL)
        EnableFindNext();
    return Dialog::OnCommand(code, id);
}

}  // namespace zl::browser
