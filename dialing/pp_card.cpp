#include "dialing/pp_card.h"

#include "dialing/dialing_ids.h"
#include "dialing/dlg_card.h"
#include "dialing/dlg_dial_sequence.h"
#include "dialing/pp_locate.h"
#include "dialing/store/dial_functions.h"
#include "dialing/store/dial_store.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/property_sheet.h"

#include <algorithm>

namespace zl::dialing {

namespace {

const ui::VrelClassRegistration registration{CPPCardSetup::RuntimeClass()};

constexpr int kCardControls[] = {
    IDC_CARD_REMOVE,         IDC_CARD_RENAME,        IDC_CARD_ADVANCED,     IDC_CARD_NUMBER,
    IDC_CARD_SERVICE_ACCESS, IDC_CARD_LONG_DISTANCE, IDC_CARD_INTERNATIONAL};

}  // namespace

CPPCardSetup::CPPCardSetup() : StoredListPage(IDD_CARD_SETUP, DialNumber::cardChanges)
{
    OnClicked(IDC_CARD_ADD, [this] { OnAdd(); });
    OnClicked(IDC_CARD_REMOVE, [this] { OnRemove(); });
    OnClicked(IDC_CARD_RENAME, [this] { OnRename(); });
    OnClicked(IDC_CARD_ADVANCED, [this] { OnAdvanced(); });
    OnNotification(ui::LBN_SELCHANGE, IDC_CARD_LIST, [this] { SwitchCard(); });
    for (int edit :
         {IDC_CARD_NUMBER, IDC_CARD_SERVICE_ACCESS, IDC_CARD_LONG_DISTANCE, IDC_CARD_INTERNATIONAL})
        OnNotification(ui::EN_CHANGE, static_cast<unsigned>(edit), [this] { Changed(); });
}

CPPCardSetup::~CPPCardSetup() = default;

const ui::VrelRuntimeClass& CPPCardSetup::RuntimeClass()
{
    static const ui::VrelRuntimeClass cls{
        "CPPCardSetup", &ui::CVrelPropertyPage::RuntimeClass(),
        []() -> ui::CVrelPropertyPage* { return new CPPCardSetup; }};
    return cls;
}

// Works in both directions: UpdateData(true) moves the edits into the members, UpdateData(false)
// the members into the edits.
void CPPCardSetup::DoDataExchange(ui::DataExchange* dx)
{
    CVrelPropertyPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_CARD_NUMBER, m_cardNumber);
    DDX_Text(dx, IDC_CARD_SERVICE_ACCESS, m_serviceAccessNumber);
    DDX_Text(dx, IDC_CARD_LONG_DISTANCE, m_longDistanceAccess);
    DDX_Text(dx, IDC_CARD_INTERNATIONAL, m_internationalAccess);
}

ui::ListBox* CPPCardSetup::Cards() const
{
    return GetDlgItem<ui::ListBox>(IDC_CARD_LIST);
}

// The index must be that of an existing item; callers check for a negative selection first.
CCardData* CPPCardSetup::RecordAt(int index) const
{
    return static_cast<CCardData*>(Cards()->GetItemDataPtr(index));
}

// Returns the index at which the list placed the name, which need not be the end. The list does
// not own the record, so the caller has to keep it in m_records.
int CPPCardSetup::AddCard(CCardData* record)
{
    const int index = Cards()->AddString(record->name);
    Cards()->SetItemDataPtr(index, record);
    return index;
}

bool CPPCardSetup::OnInitDialog()
{
    CVrelPropertyPage::OnInitDialog();
    const Showing showing(*this);
    m_records.clear();
    m_shown = -1;
    Cards()->ResetContent();
    LoadingList();
    const int count = GetCardCount();
    m_nextId = GetNextCardId();
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<CCardData>();
        if (!GetCard(i, record.get()))
            continue;
        m_nextId = std::max(m_nextId, Following(record->id));
        AddCard(record.get());
        m_records.push_back(std::move(record));
    }
    Cards()->SetCurSel(0);
    ShowSelectedCard();
    TellStoreTrouble();
    return true;
}

void CPPCardSetup::SaveShownCard()
{
    UpdateData(true);
    // m_shown is used instead of the current selection, because on a selection change the list
    // already points at the new card while the edits still hold the old one. At -1 there is no
    // card to save into.
    if (m_shown < 0)
        return;
    CCardData* record = RecordAt(m_shown);
    record->name = Cards()->GetText(m_shown);
    record->cardNumber = m_cardNumber;
    record->serviceAccessNumber = m_serviceAccessNumber;
    record->longDistanceAccess = m_longDistanceAccess;
    record->internationalAccess = m_internationalAccess;
}

void CPPCardSetup::ShowSelectedCard()
{
    const Showing showing(*this);
    const int selected = Cards()->GetCurSel();
    if (selected >= 0) {
        const CCardData& record = *RecordAt(selected);
        m_cardNumber = record.cardNumber;
        m_serviceAccessNumber = record.serviceAccessNumber;
        m_longDistanceAccess = record.longDistanceAccess;
        m_internationalAccess = record.internationalAccess;
    } else {
        m_cardNumber.clear();
        m_serviceAccessNumber.clear();
        m_longDistanceAccess.clear();
        m_internationalAccess.clear();
    }
    m_shown = selected;
    for (int id : kCardControls)
        GetDlgItem(id)->setEnabled(selected >= 0);
    UpdateData(false);
}

void CPPCardSetup::SwitchCard()
{
    // Saving must come first, as showing the new card overwrites the edits.
    SaveShownCard();
    ShowSelectedCard();
}

// Gives location pages the cards as edited here, before anything is stored. Without a sheet there
// is nobody to tell.
void CPPCardSetup::HandOverList()
{
    ui::PropertySheet* sheet = GetSheet();
    if (sheet == nullptr)
        return;
    for (int i = 0; i < sheet->GetPageCount(); ++i) {
        if (auto* location = ui::VrelPageCast<CPPLocationSetup>(sheet->GetPage(i)))
            location->SetCardList(Cards());
    }
}

bool CPPCardSetup::OnKillActive()
{
    // The base class may refuse to let the page go; then nothing is saved or handed over.
    if (!CVrelPropertyPage::OnKillActive())
        return false;
    SaveShownCard();
    HandOverList();
    return true;
}

void CPPCardSetup::OnAdd()
{
    CDlgNewCard dialog(GetSafeHwnd());
    if (dialog.DoModal() != ui::IDOK)
        return;
    const int id = TakeId(m_nextId);
    if (id == 0) {
        TellNoFreeId();
        return;
    }
    SetModified();
    SaveShownCard();
    auto record = std::make_unique<CCardData>();
    record->name = dialog.m_name;
    record->id = id;
    const int index = AddCard(record.get());
    m_records.push_back(std::move(record));
    Cards()->SetCurSel(index);
    m_shown = -1;  // saved above; the sorted list may have moved it
    ShowSelectedCard();
}

void CPPCardSetup::OnRemove()
{
    const int selected = Cards()->GetCurSel();
    if (selected < 0)
        return;
    SetModified();
    // The pointer is fetched before the item goes, and the item goes before the record is freed,
    // so the list never keeps a dangling entry for it.
    CCardData* record = RecordAt(selected);
    Cards()->DeleteString(selected);
    std::erase_if(m_records, [record](const auto& owned) { return owned.get() == record; });
    // The old index now names another card or none; the removed card's edits must not be saved
    // there.
    m_shown = -1;
    Cards()->SetCurSel(0);
    ShowSelectedCard();
}

void CPPCardSetup::OnRename()
{
    const int selected = Cards()->GetCurSel();
    if (selected < 0)
        return;
    CDlgRenameCard dialog(GetSafeHwnd());
    dialog.m_name = Cards()->GetText(selected);
    if (dialog.DoModal() != ui::IDOK)
        return;
    SetModified();
    // This save copies the old name from the list into the record, so the new name has to be set
    // after it.
    SaveShownCard();
    CCardData* record = RecordAt(selected);
    record->name = dialog.m_name;
    // The item is removed and added again to let the list place the new name. The record itself
    // stays, with its id and dial sequence.
    Cards()->DeleteString(selected);
    const int index = AddCard(record);
    Cards()->SetCurSel(index);
    m_shown = -1;
    ShowSelectedCard();
}

void CPPCardSetup::OnAdvanced()
{
    const int selected = Cards()->GetCurSel();
    if (selected < 0)
        return;
    CCardData* record = RecordAt(selected);
    CDlgDialSequence dialog(GetSafeHwnd());
    dialog.m_step = record->dialSequence;
    if (dialog.DoModal() != ui::IDOK)
        return;
    SetModified();
    // The sequence returns to the record only after OK. It is not one of the page's edits, so
    // SaveShownCard is not needed here.
    record->dialSequence = dialog.m_step;
}

void CPPCardSetup::UpdatePageData()
{
    SaveShownCard();
    SaveList([this] {
        const int count = Cards()->GetCount();
        SetCardCount(count);
        SetNextCardId(m_nextId);
        for (int i = 0; i < count; ++i)
            StoreCard(i, RecordAt(i));
        for (int i = count; DeleteCard(i); ++i) {
        }
    });
}

}  // namespace zl::dialing
