#include "dialing/pp_locate.h"

#include "dialing/default_location.h"
#include "dialing/dialing_ids.h"
#include "dialing/dlg_new_location.h"
#include "dialing/long_names.h"
#include "dialing/store/dial_functions.h"
#include "dialing/store/dial_store.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/buttons.h"
#include "platform/ui/controls/combo_box.h"
#include "platform/ui/controls/list_box.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"

#include <QLineEdit>
#include <QTreeWidget>

#include <algorithm>
#include <cassert>

namespace zl::dialing {

namespace {

const ui::VrelClassRegistration registration{CPPLocationSetup::RuntimeClass()};

// Yields 0 for a missing combo or an empty selection, so a record saved without a card or modem
// carries the id 0.
int IdOfSelection(const ui::ComboBox* combo)
{
    const int selected = combo != nullptr ? combo->GetCurSel() : -1;
    return selected >= 0 ? static_cast<int>(combo->GetItemData(selected)) : 0;
}

// Gives the first entry whose item data equals the id, or -1 if none does. The combo must exist,
// as it is not tested here.
int IndexOfId(const ui::ComboBox* combo, int id)
{
    for (int i = 0; i < combo->GetCount(); ++i) {
        if (static_cast<int>(combo->GetItemData(i)) == id)
            return i;
    }
    return -1;
}

}  // namespace

CPPLocationSetup::CPPLocationSetup()
    : StoredListPage(IDD_LOCATION_SETUP, DialNumber::locationChanges)
{
    OnClicked(IDC_LOCATION_NEW, [this] { OnNew(); });
    OnClicked(IDC_LOCATION_REMOVE, [this] { OnRemove(); });
    for (int box : {IDC_LOCATION_USE_PREFIX, IDC_LOCATION_USE_SUFFIX, IDC_LOCATION_USE_CARD,
                    IDC_LOCATION_PULSE})
        OnClicked(static_cast<unsigned>(box), [this] { OnCheck(); });
    OnNotification(ui::CBN_SELCHANGE, IDC_LOCATION_LIST, [this] { SwitchLocation(); });
    OnNotification(ui::CBN_KILLFOCUS, IDC_LOCATION_LIST, [this] { RenameShownLocation(); });
    const auto modified = [this] { Changed(); };
    OnNotification(ui::CBN_EDITCHANGE, IDC_LOCATION_LIST, modified);
    for (int edit : {IDC_LOCATION_COUNTRY, IDC_LOCATION_AREA, IDC_LOCATION_LOCAL,
                     IDC_LOCATION_LONG_DISTANCE, IDC_LOCATION_INTERNATIONAL})
        OnNotification(ui::EN_CHANGE, static_cast<unsigned>(edit), modified);
    for (int combo : {IDC_LOCATION_PREFIX, IDC_LOCATION_SUFFIX}) {
        OnNotification(ui::CBN_EDITCHANGE, static_cast<unsigned>(combo), modified);
        OnNotification(ui::CBN_SELCHANGE, static_cast<unsigned>(combo), modified);
    }
    OnNotification(ui::CBN_SELCHANGE, IDC_LOCATION_CARD, modified);
}

CPPLocationSetup::~CPPLocationSetup() = default;

const ui::VrelRuntimeClass& CPPLocationSetup::RuntimeClass()
{
    static const ui::VrelRuntimeClass cls{
        "CPPLocationSetup", &ui::CVrelPropertyPage::RuntimeClass(),
        []() -> ui::CVrelPropertyPage* { return new CPPLocationSetup; }};
    return cls;
}

// The list is borrowed. It is held in a QPointer, which turns null when the widget is destroyed,
// and FillCards then reads the store instead.
void CPPLocationSetup::SetCardList(ui::ListBox* cards)
{
    m_cardList = cards;
}

void CPPLocationSetup::SetModemList(QTreeWidget* modems)
{
    m_modemList = modems;
}

// UpdateData(true) runs this to read the controls, UpdateData(false) to fill them. The card and
// modem combos are absent because they stand for ids in their item data; the save and show methods
// move those by hand.
void CPPLocationSetup::DoDataExchange(ui::DataExchange* dx)
{
    CVrelPropertyPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_LOCATION_COUNTRY, m_countryCode);
    DDX_Text(dx, IDC_LOCATION_AREA, m_areaCode);
    DDX_Text(dx, IDC_LOCATION_LOCAL, m_localNumber);
    DDX_Check(dx, IDC_LOCATION_USE_PREFIX, m_usePrefix);
    DDX_CBString(dx, IDC_LOCATION_PREFIX, m_prefix);
    DDX_Check(dx, IDC_LOCATION_USE_SUFFIX, m_useSuffix);
    DDX_CBString(dx, IDC_LOCATION_SUFFIX, m_suffix);
    DDX_Check(dx, IDC_LOCATION_USE_CARD, m_useCard);
    DDX_Check(dx, IDC_LOCATION_PULSE, m_pulseDial);
    DDX_Text(dx, IDC_LOCATION_LONG_DISTANCE, m_longDistanceAccess);
    DDX_Text(dx, IDC_LOCATION_INTERNATIONAL, m_internationalAccess);
}

ui::ComboBox* CPPLocationSetup::Locations() const
{
    return GetDlgItem<ui::ComboBox>(IDC_LOCATION_LIST);
}

// The pointer stays valid only while m_records owns the record, so an entry must leave the combo
// along with its record.
CLocationData* CPPLocationSetup::RecordAt(int index) const
{
    return static_cast<CLocationData*>(Locations()->GetItemDataPtr(index));
}

CLocationData* CPPLocationSetup::NewRecord(const std::string& name)
{
    // The values getCurrentLocation gives when nothing is stored, so that the first OK does
    // not change how numbers are dialled.
    const int id = TakeId(m_nextId);
    if (id == 0) {
        TellNoFreeId();
        return nullptr;
    }
    auto record = std::make_unique<CLocationData>();
    InitDefaultLocation(record.get());
    record->name = name;
    record->id = id;
    m_records.push_back(std::move(record));
    return m_records.back().get();
}

// Touches only the combo, not m_records, which lets a rename reuse it. The returned index is the
// sorted position; entries from there on have moved down by one, and a caller with a shown entry
// must correct m_shown.
int CPPLocationSetup::AddLocation(CLocationData* record)
{
    ui::ComboBox* list = Locations();
    const int index = list->AddString(record->name);
    list->SetItemDataPtr(index, record);
    return index;
}

bool CPPLocationSetup::OnInitDialog()
{
    CVrelPropertyPage::OnInitDialog();
    const Showing showing(*this);
    KeepWidthFromContents(GetSafeHwnd());
    assert((m_flags & kUseTelephonyDialing) == 0);
    m_records.clear();
    m_shown = -1;
    LoadingList();
    m_telephony.Start([this] { OnTelephonyChanged(); });
    m_optionBits = TapiModemsEnabled() ? std::uint32_t{tapiModemsOffered} : 0;
    if (m_applicationType == kFaxApplication) {
        m_optionBits |= faxApplication;
    } else if (m_applicationType == kDataApplication) {
        m_optionBits |= dataApplication;
        for (int id : {IDC_LOCATION_MODEM, IDC_LOCATION_MODEM_FRAME}) {
            if (QWidget* control = GetDlgItem(id))
                control->hide();
        }
    }

    FillCards();
    FillModems();

    const int count = GetLocationCount();
    const int currentId = GetCurrentLocationId();
    m_nextId = GetNextLocationId();
    ui::ComboBox* list = Locations();
    list->ResetContent();
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<CLocationData>();
        if (!GetLocation(i, record.get()))
            continue;
        m_nextId = std::max(m_nextId, Following(record->id));
        AddLocation(record.get());
        m_records.push_back(std::move(record));
    }
    if (list->GetCount() == 0) {
        if (CLocationData* record = NewRecord("Default"))
            AddLocation(record);
    }

    // Chosen only once every location is in the sorted list, so the index names the entry.
    int selected = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        if (RecordAt(i)->id == currentId)
            selected = i;
    }
    list->SetCurSel(selected);
    ShowSelectedLocation();
    TellStoreTrouble();
    return true;
}

void CPPLocationSetup::OnTelephonyChanged()
{
    const std::uint32_t offered = TapiModemsEnabled() ? std::uint32_t{tapiModemsOffered} : 0;
    if (GetSafeHwnd() == nullptr || (m_optionBits & tapiModemsOffered) == offered)
        return;
    SaveShownLocation();
    const Showing showing(*this);
    m_optionBits = (m_optionBits & ~std::uint32_t{tapiModemsOffered}) | offered;
    FillModems();
    ShowSelectedLocation();
}

// Prefers the card page's own list, which shows edits not yet stored, and reads the store only
// without it. The combo keeps card ids rather than pointers, so it does not depend on the lifetime
// of the card page's records.
void CPPLocationSetup::FillCards()
{
    auto* cards = GetDlgItem<ui::ComboBox>(IDC_LOCATION_CARD);
    cards->ResetContent();
    if (m_cardList) {
        for (int i = 0; i < m_cardList->GetCount(); ++i) {
            const auto* card = static_cast<const CCardData*>(m_cardList->GetItemDataPtr(i));
            const int index = cards->AddString(card->name);
            cards->SetItemData(index, static_cast<std::uintptr_t>(card->id));
        }
        return;
    }
    const int count = GetCardCount();
    for (int i = 0; i < count; ++i) {
        CCardData card;
        if (!GetCard(i, &card))
            continue;
        const int index = cards->AddString(card.name);
        cards->SetItemData(index, static_cast<std::uintptr_t>(card.id));
    }
}

// Telephony modems need the telephony option, whatever the application. A fax application also
// needs a fax-capable modem and a data application a data-capable one; other application types add
// no test.
bool CPPLocationSetup::Offered(const CModemData& modem) const
{
    if (modem.tapiModem != 0 && (m_optionBits & tapiModemsOffered) == 0)
        return false;
    if (m_applicationType == kFaxApplication && modem.fax.faxCapable == 0)
        return false;
    return !(m_applicationType == kDataApplication && modem.data.dataCapable == 0);
}

void CPPLocationSetup::FillModems()
{
    auto* modems = GetDlgItem<ui::ComboBox>(IDC_LOCATION_MODEM);
    modems->ResetContent();
    m_waitingModems.clear();
    const auto add = [&](const CModemData& modem) {
        if (!Offered(modem)) {
            if (modem.tapiModem != 0 && (m_optionBits & tapiModemsOffered) == 0)
                m_waitingModems.insert(modem.id);
            return;
        }
        const int index = modems->AddString(modem.name);
        modems->SetItemData(index, static_cast<std::uintptr_t>(modem.id));
    };
    if (m_modemList) {
        for (int i = 0; i < m_modemList->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = m_modemList->topLevelItem(i);
            add(*reinterpret_cast<const CModemData*>(item->data(0, Qt::UserRole).toULongLong()));
        }
        return;
    }
    const int count = GetModemCount();
    for (int i = 0; i < count; ++i) {
        CModemData modem;
        if (GetModem(i, &modem))
            add(modem);
    }
}

bool CPPLocationSetup::Waiting(int modemId) const
{
    return modemId != 0 && m_waitingModems.count(modemId) != 0;
}

void CPPLocationSetup::SaveShownLocation()
{
    RenameShownLocation();
    UpdateData(true);
    if (m_shown < 0)
        return;
    CLocationData* record = RecordAt(m_shown);
    record->name = Locations()->GetLBText(m_shown);
    record->countryCode = m_countryCode;
    record->areaCode = m_areaCode;
    record->localNumber = m_localNumber;
    record->usePrefix = m_usePrefix ? 1 : 0;
    record->prefix = GetDlgItem<ui::ComboBox>(IDC_LOCATION_PREFIX)->GetWindowText();
    record->useSuffix = m_useSuffix ? 1 : 0;
    record->suffix = GetDlgItem<ui::ComboBox>(IDC_LOCATION_SUFFIX)->GetWindowText();
    record->useCard = m_useCard ? 1 : 0;
    record->cardId = IdOfSelection(GetDlgItem<ui::ComboBox>(IDC_LOCATION_CARD));
    record->pulseDial = m_pulseDial ? 1 : 0;
    record->longDistanceAccess = m_longDistanceAccess;
    record->internationalAccess = m_internationalAccess;
    if (const int modem = IdOfSelection(GetDlgItem<ui::ComboBox>(IDC_LOCATION_MODEM));
        modem != 0 || !Waiting(record->modemId))
        record->modemId = modem;
}

void CPPLocationSetup::ShowSelectedLocation()
{
    const Showing showing(*this);
    const int selected = Locations()->GetCurSel();
    if (selected >= 0) {
        m_shown = selected;
        const CLocationData& record = *RecordAt(selected);
        m_countryCode = record.countryCode;
        m_areaCode = record.areaCode;
        m_localNumber = record.localNumber;
        m_usePrefix = record.usePrefix != 0;
        m_prefix = record.prefix;
        m_useSuffix = record.useSuffix != 0;
        m_suffix = record.suffix;
        m_useCard = record.useCard != 0;
        m_pulseDial = record.pulseDial != 0;
        m_longDistanceAccess = record.longDistanceAccess;
        m_internationalAccess = record.internationalAccess;
        auto* cards = GetDlgItem<ui::ComboBox>(IDC_LOCATION_CARD);
        cards->SetCurSel(-1);
        cards->SetCurSel(IndexOfId(cards, record.cardId));
        auto* modems = GetDlgItem<ui::ComboBox>(IDC_LOCATION_MODEM);
        modems->SetCurSel(Waiting(record.modemId) ? -1 : 0);
        if (const int modem = IndexOfId(modems, record.modemId); modem >= 0)
            modems->SetCurSel(modem);
    }
    // The members first, then the rules, so that a cleared box leaves its combo empty.
    UpdateData(false);
    ApplyEnablingRules();
}

// The order matters: saving relies on m_shown still naming the old entry. If 0 is shown and the
// user picks 2, the controls go into record 0, then record 2 is loaded and m_shown becomes 2.
void CPPLocationSetup::SwitchLocation()
{
    SaveShownLocation();
    ShowSelectedLocation();
}

void CPPLocationSetup::RenameShownLocation()
{
    // Only while the shown entry is still the selected one: a choice from the list has
    // already put the chosen entry's text into the edit field.
    ui::ComboBox* list = Locations();
    if (m_shown < 0 || list == nullptr || list->GetCurSel() != m_shown)
        return;
    const std::string text = list->GetWindowText();
    if (text == list->GetLBText(m_shown))
        return;
    // Replacing the entry also rewrites the edit field, so the caret and selection are noted here
    // and restored at the end.
    QLineEdit* edit = list->lineEdit();
    const int caret = edit->cursorPosition();
    const int selectionStart = edit->selectionStart();
    const int selectionLength = edit->selectedText().size();
    // Fetched before the deletion, because the item data disappears with the entry.
    CLocationData* record = RecordAt(m_shown);
    list->DeleteString(m_shown);
    // Must precede AddLocation, which lists the record under this name. Renaming the shown
    // "Office" at 1 to "Cabin", next to "Home" at 0, puts it at 0, and m_shown follows.
    record->name = text;
    m_shown = AddLocation(record);
    list->SetCurSel(m_shown);
    // QLineEdit reports -1 as the selection start when nothing is selected.
    if (selectionStart >= 0)
        edit->setSelection(selectionStart, selectionLength);
    else
        edit->setCursorPosition(caret);
}

// Reads the check boxes themselves, not the members, so the controls must be up to date before the
// call.
void CPPLocationSetup::ApplyEnablingRules()
{
    const std::pair<int, int> boxes[] = {{IDC_LOCATION_USE_PREFIX, IDC_LOCATION_PREFIX},
                                         {IDC_LOCATION_USE_SUFFIX, IDC_LOCATION_SUFFIX},
                                         {IDC_LOCATION_USE_CARD, IDC_LOCATION_CARD}};
    for (const auto& [box, comboId] : boxes) {
        const bool checked = GetDlgItem<ui::CheckBox>(box)->GetCheck() != 0;
        auto* combo = GetDlgItem<ui::ComboBox>(comboId);
        if (!checked)
            combo->SetCurSel(-1);
        combo->setEnabled(checked);
    }
    // Matches the guard in OnRemove: the last location cannot be removed.
    GetDlgItem(IDC_LOCATION_REMOVE)->setEnabled(Locations()->GetCount() > 1);
}

bool CPPLocationSetup::OnSetActive()
{
    if (!CVrelPropertyPage::OnSetActive())
        return false;
    const Showing showing(*this);
    if (m_cardList)
        FillCards();
    if (m_modemList)
        FillModems();
    m_shown = -1;
    ShowSelectedLocation();
    return true;
}

bool CPPLocationSetup::OnKillActive()
{
    if (!CVrelPropertyPage::OnKillActive())
        return false;
    // Saving on leaving is what lets OnSetActive reload the controls from the record without
    // losing edits.
    SaveShownLocation();
    return true;
}

void CPPLocationSetup::OnNew()
{
    UpdateData(true);
    CDlgNewLocation dialog(GetSafeHwnd());
    if (dialog.DoModal() != ui::IDOK)
        return;
    CLocationData* record = NewRecord(dialog.m_name);
    if (record == nullptr)
        return;
    SetModified();
    const int index = AddLocation(record);
    if (m_shown >= index)
        ++m_shown;  // the sorted list moved the shown entry down
    Locations()->SetCurSel(index);
    SwitchLocation();
}

void CPPLocationSetup::OnRemove()
{
    ui::ComboBox* list = Locations();
    const int selected = list->GetCurSel();
    if (selected < 0 || list->GetCount() <= 1)
        return;
    SetModified();
    // Needed after the entry is gone, to find and free the owned record.
    CLocationData* record = RecordAt(selected);
    list->DeleteString(selected);
    std::erase_if(m_records, [record](const auto& owned) { return owned.get() == record; });
    // With -1 the save inside SwitchLocation is skipped; otherwise the removed location's values
    // would land in another record. If a lower entry went, say 1 while 3 was shown, the shown one
    // is now at 2.
    if (m_shown == selected)
        m_shown = -1;
    else if (m_shown > selected)
        --m_shown;
    list->SetCurSel(0);
    SwitchLocation();
}

void CPPLocationSetup::OnCheck()
{
    SetModified();
    UpdateData(true);
    ApplyEnablingRules();
}

void CPPLocationSetup::UpdatePageData()
{
    SaveShownLocation();
    ui::ComboBox* list = Locations();
    const int selected = list->GetCurSel();
    if (selected < 0)
        return;
    SaveList([&] {
        const int count = list->GetCount();
        SetLocationCount(count);
        SetCurrentLocationId(RecordAt(selected)->id);
        SetNextLocationId(m_nextId);
        for (int i = 0; i < count; ++i)
            StoreLocation(i, RecordAt(i));
        for (int i = count; DeleteLocation(i); ++i) {
        }
    });
}

}  // namespace zl::dialing
