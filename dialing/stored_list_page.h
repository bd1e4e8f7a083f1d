#pragma once

// A page that keeps one list of the dialing store. When it loads it says what is wrong with
// the store and which records could not be read, once each; it saves its list as one change,
// and when that change does not reach the store it says so and the sheet stays open. A list
// saved by another sheet after this page loaded it is not saved over unasked.

#include "dialing/store/dial_store.h"
#include "platform/ui/dialogs/vrel_property_page.h"

#include <functional>

namespace zl::dialing {

class StoredListPage : public ui::CVrelPropertyPage {
public:
    bool OnApply() override;

protected:
    StoredListPage(unsigned templateId, DialNumber changes);

    // Before the list is read.
    void LoadingList();
    // After it was read.
    void TellStoreTrouble();
    void TellNoFreeId();
    // `writes` as one change; false, once the user has been told why, when it was not saved.
    bool SaveList(const std::function<void()>& writes);

    // Marks the page modified, unless it is only showing what it holds.
    void Changed()
    {
        if (m_showing == 0)
            SetModified();
    }
    // While one lives the page only shows: what its controls report is no change.
    class Showing {
    public:
        explicit Showing(StoredListPage& page) : m_page(page) { ++m_page.m_showing; }
        ~Showing() { --m_page.m_showing; }
        Showing(const Showing&) = delete;
        Showing& operator=(const Showing&) = delete;

    private:
        StoredListPage& m_page;
    };

private:
    int m_showing = 0;
    DialNumber m_changes;
    int m_seenChanges = 0;
    bool m_saved = true;
};

}  // namespace zl::dialing
