#pragma once

// A session that logs on to a test server and runs data commands on it, with a notify sink
// that keeps the listing, the transfer reports and the progress.

#include "engine/comm_notify.h"
#include "engine/site_settings.h"
#include "tests/engine/session_test.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace zl::engine::test {

class TransferNotify : public RecordingNotify {
public:
    struct TransferReport {
        bool begin;
        int index;
        std::string localName;
        std::string remoteName;
        std::int64_t size;
    };

    SiteSettings settings;
    std::string listing;  // the last listing
    bool keepListing = true;
    std::int64_t listingBytes = 0;  // of the last listing, also when it was not kept
    std::vector<std::uint32_t> listingFlags;
    std::vector<TransferReport> transfers;
    std::int64_t lastTotal = 0;  // the total of the latest progress report
    std::int64_t lastDone = 0;
    std::vector<std::pair<int, bool>> groupsLeft;  // id, failed
    // Answers each progress report: true asks for an abort.
    std::function<bool(std::int64_t done)> onProgress;

    SiteSettings* GetSettings() override { return &settings; }
    void OnListingData(const char* buffer, int length, std::uint32_t flags, Request) override
    {
        if ((flags & kListingFirst) != 0) {
            listing.clear();
            listingBytes = 0;
        }
        listingBytes += length;
        if (keepListing)
            listing.append(buffer, static_cast<std::size_t>(length));
        listingFlags.push_back(flags);
    }
    void OnTransferState(bool begin, int index, const char* localName, const char* remoteName,
                         std::int64_t size, Request) override
    {
        transfers.push_back(
            {begin, index, localName ? localName : "", remoteName ? remoteName : "", size});
    }
    void OnGroupLeft(int groupId, bool failed) override
    {
        groupsLeft.emplace_back(groupId, failed);
    }
    bool OnProgress(std::int64_t total, std::int64_t done, Request, const char*,
                    const char*) override
    {
        lastTotal = total;
        lastDone = done;
        return onProgress && onProgress(done);
    }
};

class TransferTestBase : public SessionTest<TransferNotify> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Logs on to 127.0.0.1:port; true when the log-on succeeded.
    bool LogOn(unsigned port, const std::string& user = {}, const std::string& password = {});
    // Runs one group to its end; true when its last command succeeded.
    bool Run(std::vector<std::unique_ptr<Command>> group);
    bool List();
    bool Retrieve(const std::string& remote, const std::string& local);
    bool Store(const std::string& local, const std::string& remote);
    bool SendLine(const std::string& line);
    // Runs the event loop until the queue is idle.
    bool WaitIdle();
};

// A file's bytes; empty when it cannot be read.
std::string ReadFileBytes(const std::string& path);
void WriteFileBytes(const std::string& path, const std::string& bytes);
// Bytes that differ from one position to the next, so that a lost or doubled block shows.
std::string PatternBytes(std::size_t size, unsigned seed);

}  // namespace zl::engine::test
