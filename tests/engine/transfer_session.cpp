/*
 * Drives one session through whole FTP operations: log on, list, retrieve, store or send a plain
 * line. Each of these helpers wraps one command in a group and gives it to Run, which queues it,
 * turns the event loop until no command is current and reads the outcome from the notify sink.
 * LogOn fills in the settings first. The file helpers prepare and check the bytes on disk.
 */
#include "tests/engine/transfer_session.h"

#include "engine/item_list.h"
#include "engine/list_command.h"
#include "engine/login_command.h"
#include "engine/retr_command.h"
#include "engine/stor_command.h"
#include "tests/fixtures/spin.h"
#include "tests/support/fake_password_store.h"

#include <fstream>
#include <iterator>
#include <random>

namespace zl::engine::test {

void TransferTestBase::SetUp()
{
    SessionTest::SetUp();
    zl::test::FakePasswordStore::Install(false);
    notify.settings.hostName = "127.0.0.1";
    notify.settings.anonymousPassword = "me@example.org";
}

void TransferTestBase::TearDown()
{
    zl::SetPasswordStore(nullptr);
}

bool TransferTestBase::LogOn(unsigned port, const std::string& user, const std::string& password)
{
    SiteSettings& s = notify.settings;
    s.port = static_cast<std::int32_t>(port);
    s.anonymous = user.empty();
    s.userName = user;
    s.password.text = password;
    return Run(Group(std::make_unique<LoginCommand>(session)));
}

bool TransferTestBase::Run(std::vector<std::unique_ptr<Command>> group)
{
    // The count taken before the run tells a new report from an old one: if the group ends without
    // freeing a request, back() would still hold the result of an earlier group.
    const std::size_t before = notify.freed.size();
    if (!session.AddGroup(GroupTag::Independent, std::move(group)))
        return false;
    session.StartNext();
    const bool ended = zl::test::SpinUntil([&] { return session.GetCurrent() == nullptr; }, 60000);
    return ended && notify.freed.size() > before && !notify.freed.back().first;
}

bool TransferTestBase::WaitIdle()
{
    return zl::test::SpinUntil([&] { return session.GetCurrent() == nullptr; }, 60000);
}

bool TransferTestBase::List()
{
    // Cleared so that a listing that fails early cannot pass for the previous one.
    notify.listing.clear();
    notify.listingFlags.clear();
    return Run(Group(std::make_unique<ListCommand>(session, 7)));
}

bool TransferTestBase::Retrieve(const std::string& remote, const std::string& local)
{
    return Run(
        Group(std::make_unique<RetrCommand>(session, ItemList{remote}, ItemList{local}, 8, 0)));
}

bool TransferTestBase::Store(const std::string& local, const std::string& remote)
{
    return Run(Group(std::make_unique<StorCommand>(session, ItemList{local}, ItemList{remote}, 9)));
}

bool TransferTestBase::SendLine(const std::string& line)
{
    auto command = std::make_unique<TestCommand>(session, line, journal, 10);
    SendsLine(*command, line);
    return Run(Group(std::move(command)));
}

std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFileBytes(const std::string& path, const std::string& bytes)
{
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete when the function returns.
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string PatternBytes(std::size_t size, unsigned seed)
{
    // The same size and seed give the same bytes each time, so a test can be repeated exactly.
    std::mt19937 random(seed);
    std::string bytes(size, '\0');
    for (char& c : bytes)
        c = static_cast<char>(random());
    return bytes;
}

}  // namespace zl::engine::test
