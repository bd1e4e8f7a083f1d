/*
 * Shows the dialing and modem pages in a modal sheet, or puts the dialing pages into a host's
 * sheet to stay. Ownership follows that split. The modal functions keep their pages as locals, and
 * in a host's sheet a PagesOnLoan takes them out before they are destroyed. insertDialingSetup
 * creates its pages with new, and removeDialingSetup deletes them. Where options are passed, they
 * are set before the page enters the sheet.
 */
#include "dialing/setup.h"

#include "dialing/dialing_ids.h"
#include "dialing/pp_card.h"
#include "dialing/pp_locate.h"
#include "dialing/pp_modset.h"
#include "dialing/tapi/vrel_tapi.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"

#include <algorithm>

namespace zl::dialing {

namespace {

bool UsesTelephonyDialing(std::uint32_t flags)
{
    return (flags & kUseTelephonyDialing) != 0;
}

// The host's sheet never keeps a page that is gone once the call returns.
class PagesOnLoan {
public:
    explicit PagesOnLoan(ui::PropertySheet& sheet) : m_sheet(sheet) {}
    // Needs the pages still alive, so the object must be declared after them: locals are destroyed
    // in reverse order.
    ~PagesOnLoan()
    {
        for (ui::SheetPage* page : m_pages)
            m_sheet.RemovePage(page);
    }
    // A copy would take the same pages out a second time.
    PagesOnLoan(const PagesOnLoan&) = delete;
    PagesOnLoan& operator=(const PagesOnLoan&) = delete;

    void Add(ui::SheetPage* page)
    {
        m_sheet.AddPage(page);
        m_pages.push_back(page);
    }

private:
    ui::PropertySheet& m_sheet;
    std::vector<ui::SheetPage*> m_pages;
};

}  // namespace

void doDialingSetup(QWidget* parent, std::uint16_t applicationType, std::uint32_t flags)
{
    if (UsesTelephonyDialing(flags)) {
        CVrelTapi tapi;
        // lineShutdown is paired only with a lineInitialize that succeeded; otherwise the call
        // returns with nothing shown.
        if (tapi.lineInitialize()) {
            tapi.lineTranslateDialog(0, parent);
            tapi.lineShutdown();
        }
        return;
    }
    ui::CVrelPropertySheet sheet("Dialing Properties", parent);
    CPPLocationSetup location;
    CPPCardSetup card;
    location.SetOptions(applicationType, flags);
    card.SetOptions(applicationType, flags);
    sheet.AddPage(&location);
    sheet.AddPage(&card);
    sheet.DoModal();
}

void doDialingSetup(ui::CVrelPropertySheet* sheet, std::uint16_t applicationType,
                    std::uint32_t flags)
{
    if (sheet == nullptr)
        return;
    CPPLocationSetup location;
    CPPCardSetup card;
    location.SetOptions(applicationType, flags);
    card.SetOptions(applicationType, flags);
    PagesOnLoan pages(*sheet);
    // With the flag set the host's sheet is still shown below, just without these two pages.
    if (!UsesTelephonyDialing(flags)) {
        pages.Add(&location);
        pages.Add(&card);
    }
    sheet->DoModal();
}

void addDialingSetup(ui::CVrelPropertySheet* sheet, std::uint16_t applicationType,
                     std::uint32_t flags)
{
    // The page count as index means behind the last page. The null test has to come first because
    // the sheet is asked for that count.
    if (sheet != nullptr)
        insertDialingSetup(sheet, sheet->GetPageCount(), applicationType, flags);
}

void insertDialingSetup(ui::CVrelPropertySheet* sheet, int index, std::uint16_t applicationType,
                        std::uint32_t flags)
{
    if (sheet == nullptr || UsesTelephonyDialing(flags))
        return;
    // An index out of range moves to the nearer end: with 3 pages, -1 becomes 0 and 9 becomes 3.
    const int at = std::clamp(index, 0, sheet->GetPageCount());
    auto* location = new CPPLocationSetup;
    auto* card = new CPPCardSetup;
    location->SetOptions(applicationType, flags);
    card->SetOptions(applicationType, flags);
    // The card page goes in first and is pushed back by the location page at the same index: with
    // `at` 2, location ends up at 2 and card at 3.
    sheet->InsertPage(at, card);
    sheet->InsertPage(at, location);
}

void removeDialingSetup(ui::CVrelPropertySheet* sheet)
{
    if (sheet == nullptr)
        return;
    // The count is asked again on every round because it shrinks with each removal. Pages of other
    // types stay where they are.
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        ui::SheetPage* page = sheet->GetPage(i);
        if (ui::VrelPageCast<CPPLocationSetup>(page) == nullptr &&
            ui::VrelPageCast<CPPCardSetup>(page) == nullptr)
            continue;
        sheet->RemovePage(i);
        // The next page has moved into this index, so the index is looked at again. Without this,
        // a card page right behind a location page would be skipped.
        --i;
        // Deleted only after leaving the sheet, which therefore never holds a dead page. This
        // requires that location and card pages found here were made with new.
        delete page;
    }
}

void doModemSetup(QWidget* parent, std::uint16_t applicationType, std::uint32_t flags)
{
    ui::CVrelPropertySheet sheet("Modem Setup", parent);
    CPPModemSetup modems;
    // The flags do not replace the page with the system's dialog here; they are just handed to it.
    modems.SetOptions(applicationType, flags);
    sheet.AddPage(&modems);
    sheet.DoModal();
}

void doModemSetup(ui::CVrelPropertySheet* sheet, std::uint16_t applicationType, std::uint32_t flags)
{
    if (sheet == nullptr)
        return;
    CPPModemSetup modems;
    modems.SetOptions(applicationType, flags);
    PagesOnLoan pages(*sheet);
    pages.Add(&modems);
    sheet->DoModal();
}

void doDialingModemSetup(QWidget* parent)
{
    ui::CVrelPropertySheet sheet("Dialing Properties", parent);
    doDialingModemSetup(&sheet);
}

void doDialingModemSetup(ui::CVrelPropertySheet* sheet)
{
    if (sheet == nullptr)
        return;
    CPPLocationSetup location;
    CPPCardSetup card;
    CPPModemSetup modems;
    PagesOnLoan pages(*sheet);
    pages.Add(&location);
    pages.Add(&card);
    pages.Add(&modems);
    sheet->DoModal();
}

int isDialSetupAvailable()
{
    return 1;
}

}  // namespace zl::dialing
