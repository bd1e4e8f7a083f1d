#pragma once

// The "Dialing" page: the list of dialing locations ("Where I am"), each with its phone
// number, prefix and suffix, calling card, pulse dialing, access codes and modem, and the
// choice of the current one. The page edits its own copies of the stored locations and writes
// them all back when the sheet is accepted.

#include "dialing/store/dial_records.h"
#include "dialing/stored_list_page.h"
#include "dialing/tapi/telephony.h"

#include <QPointer>

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

class QTreeWidget;

namespace zl::ui {
class ComboBox;
class ListBox;
}  // namespace zl::ui

namespace zl::dialing {

class CPPLocationSetup : public StoredListPage {
public:
    // What the page may offer, from the options and telephony.
    enum OptionBits : std::uint32_t {
        tapiModemsOffered = 0x1,
        faxApplication = 0x2,
        dataApplication = 0x4,
    };

    CPPLocationSetup();
    ~CPPLocationSetup() override;

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }

    void SetOptions(std::uint16_t applicationType, std::uint32_t flags)
    {
        m_applicationType = applicationType;
        m_flags = flags;
    }
    // The card page's list (item data: CCardData*), handed over when that page is left.
    void SetCardList(ui::ListBox* cards);
    // The modem page's list (item data: CModemData*), handed over when that page is left.
    void SetModemList(QTreeWidget* modems);

    void DoDataExchange(ui::DataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnSetActive() override;
    bool OnKillActive() override;
    void UpdatePageData() override;

private:
    [[nodiscard]] ui::ComboBox* Locations() const;
    [[nodiscard]] CLocationData* RecordAt(int index) const;
    // A new record with the stand-in's values, the given name and the next id.
    CLocationData* NewRecord(const std::string& name);
    int AddLocation(CLocationData* record);

    void FillCards();
    void FillModems();
    [[nodiscard]] bool Offered(const CModemData& modem) const;
    // A stored modem that is not offered only because telephony has not answered yet: a
    // location keeps it while none is chosen in its place.
    [[nodiscard]] bool Waiting(int modemId) const;
    // Telephony's answer came or changed: its modems are offered or withdrawn.
    void OnTelephonyChanged();

    // The controls into the shown record, and the selected record into the controls.
    void SaveShownLocation();
    void ShowSelectedLocation();
    void SwitchLocation();
    // The shown entry takes the text typed into the combo.
    void RenameShownLocation();
    void ApplyEnablingRules();

    void OnNew();
    void OnRemove();
    void OnCheck();

    std::vector<std::unique_ptr<CLocationData>> m_records;
    std::string m_countryCode;
    std::string m_areaCode;
    std::string m_localNumber;
    bool m_usePrefix = false;
    std::string m_prefix;
    bool m_useSuffix = false;
    std::string m_suffix;
    bool m_useCard = false;
    bool m_pulseDial = false;
    std::string m_longDistanceAccess;
    std::string m_internationalAccess;

    QPointer<ui::ListBox> m_cardList;
    QPointer<QTreeWidget> m_modemList;
    std::set<int> m_waitingModems;
    TelephonyListener m_telephony;
    int m_shown = -1;
    int m_nextId = 1;
    std::uint16_t m_applicationType = 1;
    std::uint32_t m_flags = 0;
    std::uint32_t m_optionBits = 0;
};

}  // namespace zl::dialing
