#include "engine/list_command.h"

#include "engine/comm_notify.h"
#include "engine/commbase.h"

namespace zl::engine {

bool ListCommand::SendVerb()
{
    return SendCommand("LIST\r\n");
}

bool ListCommand::TakeData(char* data, std::size_t length)
{
    // After an abort what still comes is read and dropped.
    if (IsAbortSent())
        return true;
    m_received += static_cast<std::int64_t>(length);
    if (m_received > kMaxBytes) {
        LogError("Log: the listing runs past " + std::to_string(kMaxBytes >> 20) +
                 " MiB; stopped\r\n");
        return false;
    }
    const std::uint32_t flags = kListingData | (m_firstDelivered ? 0 : kListingFirst);
    m_firstDelivered = true;
    GetOwner().OnListingData(data, static_cast<int>(length), flags, GetRequest());
    return true;
}

void ListCommand::OnDataEnd()
{
    // When no block was delivered, this call carries both the first and the end flag, so an empty
    // listing is still opened and closed.
    const std::uint32_t flags = kListingEnd | (m_firstDelivered ? 0 : kListingFirst);
    m_firstDelivered = true;
    GetOwner().OnListingData(GetOwner().GetDataBuffer(), 0, flags, GetRequest());
}

}  // namespace zl::engine
