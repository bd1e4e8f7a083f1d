#pragma once

// ListCommand: fetches the listing of the current folder (LIST) and hands its raw bytes to
// the window as they come, flagged first, data and end (CommNotify::OnListingData).

#include "engine/data_command.h"

namespace zl::engine {

class ListCommand : public DataCommand {
public:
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
};

}  // namespace zl::engine
