#pragma once

// ListCommand: fetches the listing of the current folder (LIST) and hands its raw bytes to
// the window as they come, flagged first, data and end (CommNotify::OnListingData). A
// listing longer than kMaxBytes is no folder's: it is stopped there and fails.

#include "engine/data_command.h"

namespace zl::engine {

class ListCommand : public DataCommand {
public:
    // Some twenty times the listing of a folder of 100,000 files.
    static constexpr std::int64_t kMaxBytes = 256LL * 1024 * 1024;

    ListCommand(CommBase& owner, Request request) : DataCommand(owner, request, Kind::Listing) {}

    [[nodiscard]] bool OpenLocal() override { return true; }
    // A listing goes in the type the connection has.
    [[nodiscard]] bool SendType() override { return false; }
    [[nodiscard]] bool SendVerb() override;

protected:
    [[nodiscard]] bool TakeData(char* data, std::size_t length) override;
    void OnDataEnd() override;

private:
    bool m_firstDelivered = false;
    std::int64_t m_received = 0;
};

}  // namespace zl::engine
