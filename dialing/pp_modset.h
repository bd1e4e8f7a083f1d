#pragma once

// The "Modems" page: the modems of the dialing store, joined on every showing by the modems
// telephony has installed that the store does not know yet; adding, removing and configuring
// them, and for a fax application with bit 0 of the flags, the choice of the active modem.

#include "dialing/store/dial_records.h"
#include "dialing/stored_list_page.h"
#include "dialing/tapi/vrel_tapi.h"

#include <QMetaObject>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class QIcon;
class QTreeWidget;
class QTreeWidgetItem;

namespace zl::dialing {

class CPPModemSetup : public StoredListPage {
public:
    CPPModemSetup();
    ~CPPModemSetup() override;

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }

    void SetOptions(std::uint16_t applicationType, std::uint32_t flags);

    void DoDataExchange(ui::DataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnKillActive() override;
    void UpdatePageData() override;

private:
    [[nodiscard]] QTreeWidget* List() const;
    [[nodiscard]] QTreeWidgetItem* Selected() const;
    [[nodiscard]] static CModemData* RecordOf(const QTreeWidgetItem* item);
    void AddModem(std::unique_ptr<CModemData> record);
    [[nodiscard]] std::unique_ptr<CModemData> RecordFromModel(std::uint16_t modelId,
                                                              const TelephonyModem& modem);
    [[nodiscard]] QIcon IconOf(const CModemData& record);
    void ReconcileWithTelephony();
    // Telephony answered late or its modems changed: the list takes in the new ones.
    void OnTelephonyChanged();
    void UpdateButtons();
    void HandOverList();
    void Clear();

    void OnAdd();
    void OnRemove();
    void OnProperties();
    void OnSetAsActive();

    std::vector<std::unique_ptr<CModemData>> m_records;
    std::string m_activeName;
    int m_nextId = 1;
    bool m_showActive = false;
    bool m_activeAllowed = false;
    int m_activeId = 0;
    CVrelTapi m_tapi;
    bool m_tapiUp = false;
    bool m_reconciling = false;
    TelephonyListener m_telephony;
    QMetaObject::Connection m_windowGone;
    std::uint16_t m_applicationType = 1;
    std::uint32_t m_flags = 0;
};

}  // namespace zl::dialing
