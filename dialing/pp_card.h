#pragma once

// The "Credit Cards" page: the list of calling cards, each with its number, three access
// numbers and dial sequence. The page edits its own copies of the stored cards, writes them all
// back when the sheet is accepted, and hands its list to the location pages when it is left.

#include "dialing/store/dial_records.h"
#include "dialing/stored_list_page.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace zl::ui {
class ListBox;
}

namespace zl::dialing {

class CPPCardSetup : public StoredListPage {
public:
    CPPCardSetup();
    ~CPPCardSetup() override;

    [[nodiscard]] static const ui::VrelRuntimeClass& RuntimeClass();
    [[nodiscard]] const ui::VrelRuntimeClass& GetRuntimeClass() const override
    {
        return RuntimeClass();
    }

    // Kept; the page uses neither word.
    void SetOptions(std::uint16_t applicationType, std::uint32_t flags)
    {
        m_applicationType = applicationType;
        m_flags = flags;
    }

    void DoDataExchange(ui::DataExchange* dx) override;
    bool OnInitDialog() override;
    bool OnKillActive() override;
    void UpdatePageData() override;

private:
    [[nodiscard]] ui::ListBox* Cards() const;
    [[nodiscard]] CCardData* RecordAt(int index) const;
    int AddCard(CCardData* record);

    void SaveShownCard();
    void ShowSelectedCard();
    void SwitchCard();
    void HandOverList();

    void OnAdd();
    void OnRemove();
    void OnRename();
    void OnAdvanced();

    std::vector<std::unique_ptr<CCardData>> m_records;
    std::string m_cardNumber;
    std::string m_serviceAccessNumber;
    std::string m_longDistanceAccess;
    std::string m_internationalAccess;
    int m_shown = -1;
    int m_nextId = 1;
    std::uint16_t m_applicationType = 1;
    std::uint32_t m_flags = 0;
};

}  // namespace zl::dialing
