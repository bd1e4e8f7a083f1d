// Find and Find Next over the cached folder tree, and the FTP Wizard's way to a site.

#include "browser/app/ftp_doc.h"
#include "browser/app/view_base.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "browser/ui/find_dlg.h"
#include "browser/ui/ftp_wizard_page.h"
#include "browser/url/ftp_url.h"
#include "framework/odlist/list_view_codes.h"
#include "framework/propsht/wizard_sheet.h"
#include "framework/resource/res_string.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/win_app.h"
#include "platform/ui/services/message_box.h"

namespace zl::browser {

namespace {

constexpr unsigned IDS_FIND_FINISHED = 1031;

}  // namespace

void CFtpDoc::OnFind()
{
    ViewBase* view = GetSplitter();
    if (!HasName() || view == nullptr)
        return;
    FindDlg dialog(view, &m_strFindText, &m_nFindFlags);
    if (dialog.DoModal() != ui::IDOK)
        return;
    FindFrom(true);
}

void CFtpDoc::OnFindNext()
{
    if (m_strFindText.empty()) {
        OnFind();
        return;
    }
    if (HasName())
        FindFrom(false);
}

int CFtpDoc::NextListMatch(int after) const
{
    const FList* list = FileList();
    if (list == nullptr || (m_nFindFlags & kFindFiles) == 0)
        return -1;
    for (int i = after + 1; i < list->GetItemCount(); ++i) {
        if (list->IsFileItem(i) &&
            FolderTree::NameMatches(list->ItemText(i, FList::kName), m_strFindText, m_nFindFlags))
            return i;
    }
    return -1;
}

void CFtpDoc::FindFrom(bool makeVisible)
{
    // The tree may have changed while the box was up: the start is taken now.
    ViewBase* view = GetSplitter();
    DList* tree = view != nullptr ? view->GetTree() : nullptr;
    FList* list = FileList();
    if (tree == nullptr || list == nullptr)
        return;
    const auto selectFile = [list](int index) {
        list->SelectAllItems(false);
        list->SetItemState(index, fw::LVIS_SELECTED | fw::LVIS_FOCUSED,
                           fw::LVIS_SELECTED | fw::LVIS_FOCUSED);
        list->EnsureVisible(index);
    };
    // The shown folder's further files come first.
    const int focused = list->GetNextItem(-1, fw::LVNI_FOCUSED);
    if (const int next = NextListMatch(focused); next >= 0) {
        selectFile(next);
        return;
    }
    const TreeItem start = view->CurrentItem();
    TreeItem found = 0;
    bool cameRound = false;
    if (!tree->Find(m_strFindText, start, m_nFindFlags, &found) && start != 0) {
        // Past the last folder the search comes round to the first one (below the site's
        // own item, which names no folder).
        cameRound = tree->Find(m_strFindText, tree->GetRootItem(), m_nFindFlags, &found);
    }
    // Round again at the folder shown: only its earlier files are left.
    if (cameRound && found == start) {
        const int first = NextListMatch(-1);
        if (first >= 0 && first != focused) {
            selectFile(first);
            ShowStatusText("The search came round to where it began.");
            return;
        }
        found = 0;
    }
    if (found == 0) {
        ui::AfxMessageBox(fw::LoadResString(zl::ProgramModule(), IDS_FIND_FINISHED),
                          ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    if (cameRound)
        ShowStatusText("The search came round to where it began.");
    if (makeVisible)
        tree->EnsureVisible(found);
    tree->SelectItem(found);
    // The folder's first match becomes the place the next search goes on from.
    if (view->CurrentItem() == found) {
        if (const int first = NextListMatch(-1); first >= 0)
            selectFile(first);
    }
}

void CFtpDoc::RunWizard()
{
    fw::CWizardSheet sheet(ui::AfxGetMainWnd());
    CFtpWizardPage page;
    sheet.AddPage(&page);
    {
        const SheetScope scope(*this);
        sheet.DoModal();
    }
    if (page.m_strURL.empty())
        return;
    // The wizard's text is taken as typed, and a file URL stands for its site.
    (void)SiteFromURL(page.m_strURL, false);
    CreateListingParser();
    SiteChanged(true);
}

}  // namespace zl::browser
