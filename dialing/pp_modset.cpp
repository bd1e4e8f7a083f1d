/*
 * Keeps the list of installed modems: each tree item carries a raw pointer to a CModemData owned
 * by m_records, and edits work on these records until the page is accepted. OnInitDialog loads the
 * stored modems, merges in those that telephony reports and then listens for changes, which run
 * the same merge again. UpdatePageData writes the list back by position. Items and records have to
 * be added and dropped together, since the location page is also given the list widget when this
 * page is left.
 */
#include "dialing/pp_modset.h"

#include "dialing/dialing_ids.h"
#include "dialing/dlg_add_new_device.h"
#include "dialing/extract_modem_data.h"
#include "dialing/library_string.h"
#include "dialing/long_names.h"
#include "dialing/modem_icons.h"
#include "dialing/modemdb/modem_database.h"
#include "dialing/pp_locate.h"
#include "dialing/pp_modem_data.h"
#include "dialing/pp_modem_fax.h"
#include "dialing/pp_modem_general.h"
#include "dialing/settings/dial_settings.h"
#include "dialing/store/dial_functions.h"
#include "dialing/store/dial_store.h"
#include "dialing/wz_modem_port.h"
#include "dialing/wz_modem_selection.h"
#include "platform/module/module_table.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/data_exchange.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"
#include "platform/ui/dialogs/vrel_wizard_sheet.h"
#include "platform/ui/services/message_box.h"

#include <QIcon>
#include <QTreeWidget>

#include <algorithm>
#include <cassert>

namespace zl::dialing {

namespace {

const ui::VrelClassRegistration registration{CPPModemSetup::RuntimeClass()};

constexpr const char* kActiveModemSetting = "ActiveModem";
constexpr int kRecordRole = Qt::UserRole;
// Limits the text shown in the list; the record keeps its full name.
constexpr std::size_t kLongestName = 255;

// Replaces the first "%s" only and returns a text without one unchanged. Nothing is interpreted as
// a format, so percent signs in a modem's name come through literally: "Set up %s" with "A%s"
// gives "Set up A%s".
std::string Formatted(unsigned templateId, const std::string& insert)
{
    std::string text = LibraryString(templateId);
    if (const std::size_t at = text.find("%s"); at != std::string::npos)
        text.replace(at, 2, insert);
    return text;
}

// Sorted as the system's list controls sort: without regard to case.
class ModemItem : public QTreeWidgetItem {
public:
    bool operator<(const QTreeWidgetItem& other) const override
    {
        return text(0).compare(other.text(0), Qt::CaseInsensitive) < 0;
    }
};

}  // namespace

CPPModemSetup::CPPModemSetup() : StoredListPage(IDD_MODEM_SETUP, DialNumber::modemChanges)
{
    OnClicked(IDC_MODEM_ADD, [this] { OnAdd(); });
    OnClicked(IDC_MODEM_REMOVE, [this] { OnRemove(); });
    OnClicked(IDC_MODEM_PROPERTIES, [this] { OnProperties(); });
    OnClicked(IDC_MODEM_SET_ACTIVE, [this] { OnSetAsActive(); });
}

// The window may outlive the page, so its destroyed signal is disconnected here; otherwise the
// handler would call Clear() on a page that is gone.
CPPModemSetup::~CPPModemSetup()
{
    m_telephony.Stop();
    QObject::disconnect(m_windowGone);
    Clear();
}

const ui::VrelRuntimeClass& CPPModemSetup::RuntimeClass()
{
    static const ui::VrelRuntimeClass cls{
        "CPPModemSetup", &ui::CVrelPropertyPage::RuntimeClass(),
        []() -> ui::CVrelPropertyPage* { return new CPPModemSetup; }};
    return cls;
}

// Has to be called before the dialog is initialized, because OnInitDialog reads m_showActive to
// decide whether the active-modem controls stay visible and the setting is loaded.
void CPPModemSetup::SetOptions(std::uint16_t applicationType, std::uint32_t flags)
{
    assert(applicationType == kFaxApplication || applicationType == kDataApplication);
    m_applicationType = applicationType;
    m_flags = flags;
    m_showActive = applicationType == kFaxApplication && (flags & kUseTelephonyDialing) != 0;
    m_activeAllowed = m_showActive;
}

void CPPModemSetup::DoDataExchange(ui::DataExchange* dx)
{
    CVrelPropertyPage::DoDataExchange(dx);
    DDX_Text(dx, IDC_MODEM_ACTIVE_NAME, m_activeName);
}

QTreeWidget* CPPModemSetup::List() const
{
    return GetDlgItem<QTreeWidget>(IDC_MODEM_LIST);
}

QTreeWidgetItem* CPPModemSetup::Selected() const
{
    const QList<QTreeWidgetItem*> selected = List()->selectedItems();
    return selected.isEmpty() ? nullptr : selected.front();
}

// Reverses the cast made in AddModem. The item does not own the record, so the pointer is good
// only while m_records holds it.
CModemData* CPPModemSetup::RecordOf(const QTreeWidgetItem* item)
{
    return reinterpret_cast<CModemData*>(item->data(0, kRecordRole).toULongLong());
}

// Can be called repeatedly and without a list. The listener stops first so that no telephony
// change arrives halfway, and the items go before the records they point to. The line session is
// shut down only if it was opened, and the flag is then reset so that a second call does not shut
// it down again.
void CPPModemSetup::Clear()
{
    m_telephony.Stop();
    if (QTreeWidget* list = List())
        list->clear();
    m_records.clear();
    if (m_tapiUp)
        m_tapi.lineShutdown();
    m_tapiUp = false;
}

QIcon CPPModemSetup::IconOf(const CModemData& record)
{
    // Present means that telephony currently maps the modem's permanent line id to a device;
    // device 0 is valid, hence the comparison with >= 0.
    const bool present = record.tapiModem != 0 && m_tapiUp &&
                         m_tapi.DeviceIDFromPermLineID(record.tapiPermanentLineId) >= 0;
    return record.tapiModem != 0 ? TelephonyModemIcon(present) : ModemIcon();
}

void CPPModemSetup::AddModem(std::unique_ptr<CModemData> record)
{
    // A telephony modem that is not installed now (unplugged, or telephony is down) keeps its
    // entry, so that saving does not drop it from the store unasked; the user may remove it.
    auto* item = new ModemItem;
    item->setText(0, QString::fromStdString(CutOnCharacter(record->name, kLongestName)));
    item->setIcon(0, IconOf(*record));
    // Takes the address before ownership moves into m_records. The vector holds pointers, so its
    // growth does not move the records and the stored address stays good.
    item->setData(0, kRecordRole, QVariant::fromValue(reinterpret_cast<qulonglong>(record.get())));
    List()->addTopLevelItem(item);
    m_records.push_back(std::move(record));
}

// Builds a record for a telephony modem from a database model. Returns null, after telling the
// user, when no id is free. The id, line id and name are set after ExtractModemData, so the values
// of this particular modem have the last word over the model's.
std::unique_ptr<CModemData> CPPModemSetup::RecordFromModel(std::uint16_t modelId,
                                                           const TelephonyModem& modem)
{
    const int id = TakeId(m_nextId);
    if (id == 0) {
        TellNoFreeId();
        return nullptr;
    }
    auto record = std::make_unique<CModemData>();
    ExtractModemData(modelId, record.get());
    record->id = id;
    record->tapiPermanentLineId = modem.permanentLineId;
    record->tapiModem = 1;
    record->name = modem.name;
    return record;
}

bool CPPModemSetup::OnInitDialog()
{
    CVrelPropertyPage::OnInitDialog();
    KeepWidthFromContents(GetSafeHwnd());
    PrepareDialStore();
    if (!m_showActive) {
        for (int id : {IDC_MODEM_SET_ACTIVE, IDC_MODEM_ACTIVE_NAME, IDC_MODEM_ACTIVE_FRAME})
            GetDlgItem(id)->hide();
    }
    Clear();
    // Opened before any record is added, because AddModem picks the icon by asking the line
    // session whether the modem is present.
    m_tapiUp = m_tapi.lineInitialize();
    // The records and the line session last as long as the window.
    QObject::disconnect(m_windowGone);
    m_windowGone = QObject::connect(GetSafeHwnd(), &QObject::destroyed, [this] { Clear(); });

    LoadingList();
    const int count = GetModemCount();
    m_nextId = GetNextModemId();
    for (int i = 0; i < count; ++i) {
        auto record = std::make_unique<CModemData>();
        if (!GetModem(i, record.get()))
            continue;
        // Keeps the next id beyond every loaded one, even if the stored counter lags behind. With
        // a stored next id of 4 and a record with id 7, it rises to Following(7), so a new modem
        // does not start from an id below one in use.
        m_nextId = std::max(m_nextId, Following(record->id));
        AddModem(std::move(record));
    }
    TellStoreTrouble();
    // Needs the stored records in place: it recognizes known modems by searching m_records, and on
    // an empty list it would add each installed modem a second time.
    ReconcileWithTelephony();
    m_telephony.Start([this] { OnTelephonyChanged(); });

    QTreeWidget* list = List();
    if (list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    // Looks up the stored active id among the loaded modems. If the setting is missing or names no
    // listed modem, m_activeId stays 0 and the name empty, which UpdatePageData treats as no
    // active modem.
    if (m_showActive) {
        std::uint32_t active = 0;
        m_activeId = 0;
        m_activeName.clear();
        if (ReadDwordSetting(kActiveModemSetting, &active)) {
            for (int i = 0; i < list->topLevelItemCount(); ++i) {
                QTreeWidgetItem* item = list->topLevelItem(i);
                if (RecordOf(item)->id == static_cast<int>(active)) {
                    list->setCurrentItem(item);
                    m_activeId = RecordOf(item)->id;
                    m_activeName = RecordOf(item)->name;
                }
            }
        }
    }
    UpdateData(false);
    UpdateButtons();
    // Connected last, so that the selections made while the list is being filled do not run the
    // handler.
    QObject::connect(list, &QTreeWidget::itemSelectionChanged, list, [this] {
        UpdateData(true);
        UpdateButtons();
    });
    return true;
}

void CPPModemSetup::OnTelephonyChanged()
{
    // The identify wizard below runs an event loop, in which the next answer may come.
    if (m_reconciling)
        return;
    // Telephony may have been down when the page opened, so the session is tried again on each
    // change until it opens.
    if (!m_tapiUp)
        m_tapiUp = m_tapi.lineInitialize();
    // A modem may have come or gone, so the icons of existing entries are worked out again before
    // new ones are added.
    QTreeWidget* list = List();
    for (int i = 0; i < list->topLevelItemCount(); ++i)
        list->topLevelItem(i)->setIcon(0, IconOf(*RecordOf(list->topLevelItem(i))));
    // The first entry is selected only if the list was empty; otherwise the user's selection is
    // left alone.
    const bool wasEmpty = list->topLevelItemCount() == 0;
    ReconcileWithTelephony();
    if (wasEmpty && list->topLevelItemCount() > 0)
        list->setCurrentItem(list->topLevelItem(0));
    UpdateButtons();
}

// Adds the installed telephony modems that have no record yet. A modem whose hardware id matches
// the database is added without a question; for any other, the user picks the model in a wizard.
// Entries whose modem is absent are not removed.
void CPPModemSetup::ReconcileWithTelephony()
{
    m_reconciling = true;
    // Resets the flag on every way out, including the early return when the enumerator fails; left
    // set, it would make OnTelephonyChanged ignore all later changes.
    const struct Done {
        bool& flag;
        ~Done() { flag = false; }
    } done{m_reconciling};
    CVrelTapiModemEnumerator enumerator;
    if (!enumerator.Init())
        return;
    // The modems are collected and the enumeration is ended before any wizard opens, so it does
    // not stay open while the user decides.
    std::vector<TelephonyModem> installed;
    for (TelephonyModem modem; enumerator.Enum(&modem);)
        installed.push_back(modem);
    enumerator.End();
    for (const TelephonyModem& modem : installed) {
        // The permanent line id is the identity here, not the name. Records of com port modems are
        // passed over, whatever their line id holds.
        const bool known = std::any_of(m_records.begin(), m_records.end(), [&](const auto& r) {
            return r->tapiModem != 0 && r->tapiPermanentLineId == modem.permanentLineId;
        });
        if (known)
            continue;
        if (const std::uint16_t model = CModemDatabase().MatchHardwareID(modem.hardwareId)) {
            if (auto record = RecordFromModel(model, modem))
                AddModem(std::move(record));
            continue;
        }
        const std::string prompt = LibraryString(IDS_IDENTIFY_PROMPT);
        ui::CVrelWizardSheet wizard(Formatted(IDS_IDENTIFY_MODEM, modem.name), GetSafeHwnd());
        CWizModemSelection selection(prompt.c_str());
        wizard.AddPage(&selection);
        ui::MessageBeep(ui::MB_ICONQUESTION);
        // A cancelled wizard leaves no record behind, so the same modem counts as unknown and is
        // asked about again at the next pass.
        if (wizard.DoModal() == 1 && selection.ModelId() != 0) {
            if (auto record = RecordFromModel(selection.ModelId(), modem)) {
                AddModem(std::move(record));
                SetModified();
            }
        }
    }
}

// A modem that telephony reports as present cannot be removed, since the next merge would bring it
// back. An absent telephony modem and a com port modem can be. Only telephony modems can be made
// active.
void CPPModemSetup::UpdateButtons()
{
    QTreeWidgetItem* item = Selected();
    const CModemData* record = item != nullptr ? RecordOf(item) : nullptr;
    const bool tapiModem = record != nullptr && record->tapiModem != 0;
    const bool present = tapiModem && m_tapiUp &&
                         m_tapi.DeviceIDFromPermLineID(record->tapiPermanentLineId) >= 0;
    GetDlgItem(IDC_MODEM_PROPERTIES)->setEnabled(record != nullptr);
    GetDlgItem(IDC_MODEM_REMOVE)->setEnabled(record != nullptr && !present);
    if (m_showActive && m_activeAllowed)
        GetDlgItem(IDC_MODEM_SET_ACTIVE)->setEnabled(tapiModem);
}

// Passes the live widget, not a copy, to each location page in the sheet, so that page reads the
// same items and record pointers. Without a sheet the loop does not run.
void CPPModemSetup::HandOverList()
{
    ui::PropertySheet* sheet = GetSheet();
    for (int i = 0; sheet != nullptr && i < sheet->GetPageCount(); ++i) {
        if (auto* location = ui::VrelPageCast<CPPLocationSetup>(sheet->GetPage(i)))
            location->SetModemList(List());
    }
}

bool CPPModemSetup::OnKillActive()
{
    if (!CVrelPropertyPage::OnKillActive())
        return false;
    // Handed over only once the base class has agreed to leave the page.
    HandOverList();
    return true;
}

void CPPModemSetup::OnAdd()
{
    UpdateData(true);
    CDlgAddNewDevice dialog(GetSafeHwnd());
    dialog.SetOptions(m_applicationType, m_flags);
    if (dialog.DoModal() != ui::IDOK)
        return;
    if (dialog.m_kind == kTapiModemDevice) {
        // Here the system's modems are ModemManager's: nothing to launch, only to explain.
        ui::MessageBox(GetSafeHwnd(),
                       "Modems are found by ModemManager. Plug the modem in and make sure "
                       "ModemManager is running (systemctl status ModemManager): the modem "
                       "then appears in this list by itself. A modem ModemManager does not "
                       "know can be added as a \"Standard com port modem\".",
                       "Modem Setup", ui::MB_OK | ui::MB_ICONINFORMATION);
    } else if (dialog.m_kind == kComPortModemDevice) {
        ui::CVrelWizardSheet wizard(LibraryString(IDS_INSTALL_NEW_MODEM), GetSafeHwnd());
        CWizModemSelection selection;
        CWizModemPort port;
        wizard.AddPage(&selection);
        wizard.AddPage(&port);
        // A finished wizard without a chosen model counts as cancelled. The id is requested after
        // this check, so giving up does not ask for one.
        if (wizard.DoModal() != 1 || selection.ModelId() == 0)
            return;
        const int id = TakeId(m_nextId);
        if (id == 0) {
            TellNoFreeId();
            return;
        }
        SetModified();
        auto record = std::make_unique<CModemData>();
        record->id = id;
        record->port = port.Port();
        ExtractModemData(selection.ModelId(), record.get());
        AddModem(std::move(record));
        UpdateButtons();
    }
}

void CPPModemSetup::OnRemove()
{
    QTreeWidgetItem* item = Selected();
    if (item == nullptr)
        return;
    CModemData* record = RecordOf(item);
    if (m_showActive && record->id == m_activeId && m_activeId != 0) {
        if (ui::MessageBox(GetSafeHwnd(), "You are removing the active modem.  Are you sure?",
                           "Modem Setup", ui::MB_YESNO | ui::MB_ICONQUESTION) != ui::IDYES)
            return;
        m_activeId = 0;
        m_activeName.clear();
    }
    SetModified();
    // The item goes before its record, so that no list entry points to a freed record, even if
    // removing it changes the selection and runs UpdateButtons. The pointer was read from the item
    // beforehand.
    delete item;
    std::erase_if(m_records, [record](const auto& owned) { return owned.get() == record; });
    if (List()->topLevelItemCount() > 0)
        List()->setCurrentItem(List()->topLevelItem(0));
    UpdateData(false);
    UpdateButtons();
}

// What opens depends on application and modem. A data application gets telephony's own dialog for
// a telephony modem, or nothing if the device is absent, and the data page for a com port modem. A
// fax application gets the fax page, preceded by the general page only for a com port modem.
void CPPModemSetup::OnProperties()
{
    QTreeWidgetItem* item = Selected();
    if (item == nullptr)
        return;
    CModemData* record = RecordOf(item);
    const bool tapiModem = record->tapiModem != 0;
    if (m_applicationType == kDataApplication && tapiModem) {
        if (m_tapiUp) {
            if (const long device = m_tapi.DeviceIDFromPermLineID(record->tapiPermanentLineId);
                device >= 0)
                m_tapi.lineConfigDialog(device, GetSafeHwnd());
        }
        return;
    }
    ui::CVrelPropertySheet sheet(Formatted(IDS_PROPERTIES_FOR, item->text(0).toStdString()),
                                 GetSafeHwnd());
    // The pages are given the record's own parts and write into them directly, so accepting the
    // sheet needs no copying back, just the modified mark.
    CPPModemGeneral general(record);
    CPPModemFax fax(&record->fax);
    CPPModemData data(&record->data);
    if (m_applicationType == kFaxApplication) {
        if (!tapiModem)
            sheet.AddPage(&general);
        sheet.AddPage(&fax);
    } else if (m_applicationType == kDataApplication) {
        sheet.AddPage(&data);
    }
    if (sheet.GetPageCount() > 0 && sheet.DoModal() == 1)
        SetModified();
}

void CPPModemSetup::OnSetAsActive()
{
    QTreeWidgetItem* item = Selected();
    if (item == nullptr)
        return;
    // Changes only the page's own state; the setting is written in UpdatePageData.
    m_activeId = RecordOf(item)->id;
    m_activeName = RecordOf(item)->name;
    SetModified();
    UpdateData(false);
}

void CPPModemSetup::UpdatePageData()
{
    // Only a warning: the list is saved all the same, and 0 is then written as the active modem.
    if (m_showActive && m_activeId == 0)
        ui::MessageBox(GetSafeHwnd(), "Warning: No active modem selected!", "Modem Setup",
                       ui::MB_OK | ui::MB_ICONEXCLAMATION);
    QTreeWidget* list = List();
    const bool saved = SaveList([&] {
        const int count = list->topLevelItemCount();
        SetModemCount(count);
        SetNextModemId(m_nextId);
        // Records are stored by list position, then whatever remains from a longer earlier list is
        // deleted. With five stored and three left, positions 0 to 2 are written and deletion
        // starts at 3, going on until DeleteModem returns false.
        for (int i = 0; i < count; ++i)
            StoreModem(i, RecordOf(list->topLevelItem(i)));
        for (int i = count; DeleteModem(i); ++i) {
        }
    });
    // The active modem names a saved modem only.
    if (saved && m_showActive)
        WriteDwordSetting(kActiveModemSetting, static_cast<std::uint32_t>(m_activeId));
}

}  // namespace zl::dialing
