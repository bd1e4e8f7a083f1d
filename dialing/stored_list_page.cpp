#include "dialing/stored_list_page.h"

#include "dialing/store/dial_functions.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/message_box.h"

#include <string>

namespace zl::dialing {

namespace {

constexpr const char* kCaption = "Dialing Properties";

// Each trouble of the store is told once, not by every page that loads.
std::string g_toldProblem;

std::string WhereRecordsAre()
{
    const std::string where = CurrentDialStore().Where();
    return where.empty() ? "the dialing settings" : where;
}

}  // namespace

StoredListPage::StoredListPage(unsigned templateId, DialNumber changes)
    : CVrelPropertyPage(templateId, LinkedLibraryModule()), m_changes(changes)
{
}

bool StoredListPage::OnApply()
{
    m_saved = true;
    UpdatePageData();
    return m_saved;
}

void StoredListPage::LoadingList()
{
    m_seenChanges = CurrentDialStore().Number(m_changes, 0);
}

void StoredListPage::TellStoreTrouble()
{
    if (const std::string problem = CurrentDialStore().Problem();
        !problem.empty() && problem != g_toldProblem) {
        g_toldProblem = problem;
        ui::MessageBox(GetSafeHwnd(), problem + " Changes made here cannot be saved.", kCaption,
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
    if (const int setAside = TakeRecordsSetAside(); setAside > 0) {
        const std::string text =
            setAside == 1 ? "A dialing record could not be read. It is kept aside in "
                          : std::to_string(setAside) +
                                " dialing records could not be read. They are kept aside in ";
        ui::MessageBox(GetSafeHwnd(), text + WhereRecordsAre() + " and not shown here.", kCaption,
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
    }
}

void StoredListPage::TellNoFreeId()
{
    ui::MessageBox(GetSafeHwnd(),
                   "No more entries can be added: the dialing settings have no free id left.",
                   kCaption, ui::MB_OK | ui::MB_ICONEXCLAMATION);
}

bool StoredListPage::SaveList(const std::function<void()>& writes)
{
    DialStore& store = CurrentDialStore();
    bool overwrite = false;
    for (;;) {
        DialStoreChange change;
        const int changes = store.Number(m_changes, 0);
        if (changes != m_seenChanges && !overwrite) {
            // Nothing is written, and no lock is held while the user answers.
            static_cast<void>(change.Commit());
            const int answer = ui::MessageBox(
                GetSafeHwnd(),
                "This list was saved in another window after this page was opened. "
                "Save this page's list over it?",
                kCaption, ui::MB_YESNO | ui::MB_ICONQUESTION);
            if (answer != ui::IDYES) {
                m_saved = false;
                return false;
            }
            overwrite = true;
            continue;
        }
        writes();
        const int next = Following(changes) != 0 ? Following(changes) : 1;
        store.SetNumber(m_changes, next);
        if (change.Commit()) {
            m_seenChanges = next;
            return true;
        }
        break;
    }
    const std::string problem = store.Problem();
    const std::string why = "Your changes could not be saved. " +
                            (problem.empty() ? "Writing to " + WhereRecordsAre() +
                                                   " failed; it is left as it was."
                                             : problem);
    NoteFailedSave(why);
    ui::MessageBox(GetSafeHwnd(), why, kCaption, ui::MB_OK | ui::MB_ICONSTOP);
    m_saved = false;
    return false;
}

}  // namespace zl::dialing
