// Find and Find Next over the cached folder tree, and the FTP Wizard's way to a site.

#include "browser/app/ftp_doc.h"
#include "browser/app/view_base.h"
#include "browser/panes/dlist.h"
#include "browser/ui/find_dlg.h"
#include "browser/ui/ftp_wizard_page.h"
#include "browser/url/ftp_url.h"
#include "framework/propsht/wizard_sheet.h"
#include "framework/resource/res_string.h"
#include "platform/ui/message_box.h"
#include "platform/ui/win_app.h"
#include "platform/ui/win_codes.h"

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

void CFtpDoc::FindFrom(bool makeVisible)
{
    // The tree may have changed while the box was up: the start is taken now.
    ViewBase* view = GetSplitter();
    DList* tree = view != nullptr ? view->GetTree() : nullptr;
    if (tree == nullptr)
        return;
    const TreeItem start = view->CurrentItem();
    TreeItem found = 0;
    bool wrapped = false;
    if (!tree->Find(m_strFindText, start, m_nFindFlags, &found) && start != 0) {
        // Past the last folder the search comes round to the first one.
        wrapped = tree->Find(m_strFindText, 0, m_nFindFlags, &found) && found != start;
        if (!wrapped)
            found = 0;
    }
    if (found == 0 || found == start) {
        ui::AfxMessageBox(fw::LoadResString(zl::ProgramModule(), IDS_FIND_FINISHED),
                          ui::MB_OK | ui::MB_ICONINFORMATION);
        return;
    }
    if (wrapped)
        ShowStatusText("The search came round to the first folder.");
    if (makeVisible)
        tree->EnsureVisible(found);
    tree->SelectItem(found);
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
