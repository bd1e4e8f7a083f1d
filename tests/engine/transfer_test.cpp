/*
 * Runs the transfer commands against real FTP servers and compares the files on both sides byte by
 * byte. One fixture repeats its tests for pyftpdlib and vsftpd, each in passive and active mode;
 * the others cover aborts on vsftpd and cases that need only pyftpdlib. A test writes files
 * straight into the server's root or a temporary local folder, runs a command through the session,
 * then looks at the files, the log text and the reports kept by the notify sink. Failure tests
 * also check that old files survive and that the session still takes commands.
 */
#include "engine/comm_notify.h"
#include "engine/commbase.h"
#include "engine/item_list.h"
#include "engine/retr_command.h"
#include "tests/engine/transfer_session.h"
#include "tests/fixtures/py_ftp_server.h"
#include "tests/fixtures/vsftpd_server.h"
#include "tests/platform/file_size_limit.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include <filesystem>

namespace zl::engine {
namespace {

enum class ServerKind { Pyftpdlib, Vsftpd };

struct Site {
    ServerKind server;
    bool passive;
};

// Builds the suffix of the test name, for example "VsftpdActive". GoogleTest accepts only letters,
// digits and underscores here, and each site needs a different name.
std::string siteName(const testing::TestParamInfo<Site>& info)
{
    return std::string(info.param.server == ServerKind::Pyftpdlib ? "Pyftpdlib" : "Vsftpd") +
           (info.param.passive ? "Passive" : "Active");
}

// One real server of the parameter's kind, and where a test may write on it.
class RealTransferTest : public test::TransferTestBase, public testing::WithParamInterface<Site> {
protected:
    // Starts the server (slowed to `rate` bytes a second when not 0) and logs on.
    void StartAndLogOn(unsigned rate = 0)
    {
        QString error;
        // Both servers are members of the fixture, but only the one the parameter names is
        // started. Its rate limit and write permission are set before Start.
        const bool py = GetParam().server == ServerKind::Pyftpdlib;
        if (py) {
            m_py.SetRateLimit(rate);
            ASSERT_TRUE(m_py.Start(&error)) << error.toStdString();
        } else {
            m_vs.SetRateLimit(rate);
            m_vs.AllowWrites();
            ASSERT_TRUE(m_vs.Start(&error)) << error.toStdString();
        }
        notify.settings.passiveMode = GetParam().passive;
        // The pyftpdlib log-on uses a named user; the vsftpd one passes no user, which LogOn turns
        // into an anonymous log-on.
        ASSERT_TRUE(
            py ? LogOn(m_py.Port(), zl::test::PyFtpServer::kUser, zl::test::PyFtpServer::kPassword)
               : LogOn(m_vs.Port()))
            << log.text;
        ASSERT_TRUE(m_local.isValid());
    }
    std::string Root() const
    {
        return (GetParam().server == ServerKind::Pyftpdlib ? m_py.Root() : m_vs.Root())
            .toStdString();
    }
    // The remote folder a store goes to, with its trailing slash ("" or "pub/").
    std::string UploadFolder() const
    {
        // On vsftpd stores go into one writable folder, while pyftpdlib takes them in its root.
        // The result is put in front of a name as it is, so it has to be empty or end in a slash.
        return GetParam().server == ServerKind::Pyftpdlib
                   ? std::string()
                   : std::string(zl::test::VsftpdServer::kWritableFolder) + "/";
    }
    std::string Local(const std::string& name) const
    {
        return m_local.path().toStdString() + "/" + name;
    }
    std::vector<std::string> LocalFolder() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_local.path().toStdString()))
            names.push_back(entry.path().filename().string());
        // Directory iteration has no fixed order, so the names are sorted to be compared with a
        // literal list.
        std::sort(names.begin(), names.end());
        return names;
    }

    zl::test::PyFtpServer m_py;
    zl::test::VsftpdServer m_vs;
    QTemporaryDir m_local;
};

TEST_P(RealTransferTest, ListsRetrievesAndStoresEveryByte)
{
    const std::string big = test::PatternBytes(5 * 1024 * 1024, 1);
    StartAndLogOn();
    test::WriteFileBytes(Root() + "/big.bin", big);
    test::WriteFileBytes(Root() + "/empty.bin", "");

    ASSERT_TRUE(List()) << log.text;
    EXPECT_NE(notify.listing.find("big.bin"), std::string::npos) << notify.listing;
    EXPECT_NE(notify.listing.find("empty.bin"), std::string::npos) << notify.listing;
    ASSERT_FALSE(notify.listingFlags.empty());
    // The first piece carries data together with the first flag, and the end comes as a call of
    // its own with no data flag.
    EXPECT_EQ(notify.listingFlags.front(), kListingFirst | kListingData);
    EXPECT_EQ(notify.listingFlags.back(), kListingEnd);

    ASSERT_TRUE(Retrieve("big.bin", Local("big.bin"))) << log.text;
    // Compared inside EXPECT_TRUE so that a mismatch does not print 5 MiB of binary data.
    EXPECT_TRUE(test::ReadFileBytes(Local("big.bin")) == big);
    // The engine's own notes are plain lines.
    EXPECT_NE(log.text.find("[2]Data socket closed\r\n"), std::string::npos) << log.text;
    EXPECT_EQ(notify.lastDone, static_cast<std::int64_t>(big.size()));
    // A retrieve reports its begin and its end, so the last two entries belong to big.bin whatever
    // the listing before it reported.
    ASSERT_GE(notify.transfers.size(), 2u);
    EXPECT_TRUE(notify.transfers[notify.transfers.size() - 2].begin);
    EXPECT_EQ(notify.transfers[notify.transfers.size() - 2].remoteName, "big.bin");
    EXPECT_FALSE(notify.transfers.back().begin);
    EXPECT_FALSE(session.IsFileTransferRunning());

    // No data byte arrives for this file, yet the local file must still be created.
    ASSERT_TRUE(Retrieve("empty.bin", Local("empty.bin"))) << log.text;
    EXPECT_TRUE(std::filesystem::exists(Local("empty.bin")));
    EXPECT_EQ(std::filesystem::file_size(Local("empty.bin")), 0u);
    // Nothing but the retrieved files: no temporary file left behind.
    EXPECT_EQ(LocalFolder(), (std::vector<std::string>{"big.bin", "empty.bin"}));

    const std::string stored = test::PatternBytes(1024 * 1024, 2);
    test::WriteFileBytes(Local("up.bin"), stored);
    ASSERT_TRUE(Store(Local("up.bin"), UploadFolder() + "up.bin")) << log.text;
    EXPECT_TRUE(test::ReadFileBytes(Root() + "/" + UploadFolder() + "up.bin") == stored);
    EXPECT_NE(log.text.find("[2]Opened file "), std::string::npos);
}

TEST_P(RealTransferTest, StoresToASlowReader)
{
    // At 512 KiB a second the 1 MiB file takes about two seconds, so the client can fill the
    // socket buffers and has to wait for the server to read on.
    StartAndLogOn(512 * 1024);
    const std::string stored = test::PatternBytes(1024 * 1024, 3);
    test::WriteFileBytes(Local("slow.bin"), stored);
    ASSERT_TRUE(Store(Local("slow.bin"), UploadFolder() + "slow.bin")) << log.text;
    EXPECT_TRUE(test::ReadFileBytes(Root() + "/" + UploadFolder() + "slow.bin") == stored);
    EXPECT_EQ(notify.lastDone, static_cast<std::int64_t>(stored.size()));
}

// A file that sendfile refuses (here one of /proc, as some file systems refuse it) is read and
// sent instead.
TEST_P(RealTransferTest, StoresAFileThatSendfileRefuses)
{
    StartAndLogOn();
    ASSERT_TRUE(Store("/proc/self/status", UploadFolder() + "status.txt")) << log.text;
    // With a start position of 0, rfind can match only at the very beginning, so this checks that
    // the stored text starts with "Name:".
    EXPECT_EQ(test::ReadFileBytes(Root() + "/" + UploadFolder() + "status.txt").rfind("Name:", 0),
              0u);
}

// A file cut short while it is sent is not stored as if it were whole.
TEST_P(RealTransferTest, StoreOfAFileThatShrinksFails)
{
    StartAndLogOn(512 * 1024);
    const std::string path = Local("shrinks.bin");
    test::WriteFileBytes(path, test::PatternBytes(16 * 1024 * 1024, 6));
    // At this rate 16 MiB need about 32 seconds, so the first progress report comes while most of
    // the file is unsent. The callback cuts the file to 1000 bytes and returns false, so the store
    // must fail because of the cut and not because of an abort.
    notify.onProgress = [&](std::int64_t) {
        std::filesystem::resize_file(path, 1000);
        return false;
    };
    EXPECT_FALSE(Store(path, UploadFolder() + "shrinks.bin")) << log.text;
    notify.onProgress = nullptr;
    EXPECT_NE(log.text.find(path + " became shorter while it was sent\r\n"), std::string::npos)
        << log.text;
    log.text.clear();
    EXPECT_TRUE(SendLine("PWD")) << log.text;
}

TEST_P(RealTransferTest, AbortedRetrieveFailsKeepsTheOldFileAndLeavesTheSessionUsable)
{
    StartAndLogOn(1024 * 1024);
    test::WriteFileBytes(Root() + "/long.bin", test::PatternBytes(8 * 1024 * 1024, 4));
    test::WriteFileBytes(Local("long.bin"), "the old file");
    // Asks for the abort only once bytes have arrived, so it falls in the middle of the data. It
    // goes on answering true to later reports, which is what the check for a single ABOR relies
    // on.
    notify.onProgress = [](std::int64_t done) { return done > 0; };
    EXPECT_FALSE(Retrieve("long.bin", Local("long.bin"))) << log.text;
    notify.onProgress = nullptr;
    // Asked on every progress report, the abort goes out once.
    const std::size_t abor = log.text.find("[4]ABOR\r\n");
    EXPECT_NE(abor, std::string::npos) << log.text;
    EXPECT_EQ(log.text.find("[4]ABOR\r\n", abor + 1), std::string::npos) << log.text;
    // The old content and the single folder entry together show that the received part neither
    // replaced the file nor stayed behind under another name.
    EXPECT_EQ(test::ReadFileBytes(Local("long.bin")), "the old file");
    EXPECT_EQ(LocalFolder(), std::vector<std::string>{"long.bin"});
    EXPECT_FALSE(session.IsFileTransferRunning());
    EXPECT_EQ(session.GetDataSocket(), nullptr);

    // Emptied so that the 257 found below can only come from this PWD. A reply left over from the
    // abort would be taken for the answer to PWD and show up here.
    log.text.clear();
    ASSERT_TRUE(SendLine("PWD")) << log.text;
    EXPECT_NE(log.text.find("[3]257 "), std::string::npos) << log.text;
    ASSERT_TRUE(List()) << log.text;
    EXPECT_NE(notify.listing.find("long.bin"), std::string::npos);
}

// vsftpd as Debian ships it reads no ABOR while it sends: Stop still ends the retrieve at once,
// in both modes, and the session goes on.
class VsftpdAbortTest : public test::TransferTestBase {};

TEST_F(VsftpdAbortTest, StopEndsARetrieveWhetherOrNotTheServerReadsTheAbort)
{
    // Each of the four combinations starts its own server, and the one session of the test logs on
    // to each in turn.
    for (const bool asyncAbort : {true, false}) {
        for (const bool passive : {true, false}) {
            SCOPED_TRACE(std::string(asyncAbort ? "async_abor_enable=YES" : "default") +
                         (passive ? " passive" : " active"));
            zl::test::VsftpdServer server;
            if (!asyncAbort)
                server.KeepAbortDefault();
            server.SetRateLimit(256 * 1024);
            QString error;
            ASSERT_TRUE(server.Start(&error)) << error.toStdString();
            notify.settings.passiveMode = passive;
            // Works with the log check below: a retrieve that ended only because the server stayed
            // silent would leave the "no answer from the server" note.
            notify.settings.networkTimeout = 20;
            ASSERT_TRUE(LogOn(server.Port())) << log.text;
            QTemporaryDir local;
            const std::string path = local.path().toStdString() + "/long.bin";
            test::WriteFileBytes(server.Root().toStdString() + "/long.bin",
                                 test::PatternBytes(16 * 1024 * 1024, 5));
            test::WriteFileBytes(path, "the old file");
            notify.onProgress = [](std::int64_t done) { return done > 0; };
            EXPECT_FALSE(Retrieve("long.bin", path)) << log.text;
            notify.onProgress = nullptr;
            EXPECT_EQ(log.text.find("no answer from the server"), std::string::npos) << log.text;
            // At 256 KiB a second 4 MiB take about 16 seconds and the whole file 64, so a count
            // below 4 MiB shows that the retrieve stopped early instead of running on.
            EXPECT_LT(notify.lastDone, 4 * 1024 * 1024);
            EXPECT_EQ(test::ReadFileBytes(path), "the old file");
            EXPECT_EQ(std::distance(std::filesystem::directory_iterator(local.path().toStdString()),
                                    std::filesystem::directory_iterator()),
                      1);
            EXPECT_TRUE(SendLine("PWD")) << log.text;
        }
    }
}

// Five tests run for each of four sites, 20 in all.
INSTANTIATE_TEST_SUITE_P(BothServersBothModes, RealTransferTest,
                         testing::Values(Site{ServerKind::Pyftpdlib, true},
                                         Site{ServerKind::Pyftpdlib, false},
                                         Site{ServerKind::Vsftpd, true},
                                         Site{ServerKind::Vsftpd, false}),
                         siteName);

class PyftpdlibTransferTest : public test::TransferTestBase {
protected:
    void SetUp() override
    {
        // The base goes first because it sets the host name that LogOn needs.
        TransferTestBase::SetUp();
        QString error;
        ASSERT_TRUE(m_server.Start(&error)) << error.toStdString();
        notify.settings.passiveMode = true;
        ASSERT_TRUE(
            LogOn(m_server.Port(), zl::test::PyFtpServer::kUser, zl::test::PyFtpServer::kPassword));
        ASSERT_TRUE(m_local.isValid());
    }
    std::string Root() const { return m_server.Root().toStdString(); }
    std::string Local(const std::string& name) const
    {
        return m_local.path().toStdString() + "/" + name;
    }

    zl::test::PyFtpServer m_server;
    QTemporaryDir m_local;
};

// The server sends CR LF in ASCII mode and keeps LF on its disk, as this client must.
TEST_F(PyftpdlibTransferTest, AsciiModeConvertsLineEndsBothWays)
{
    notify.settings.transferType = SiteSettings::transferAscii;
    // The last line already ends in CR LF on the server, and the local copy must end in LF alone.
    // A binary transfer would keep that CR, so the comparison also shows that the conversion took
    // place.
    test::WriteFileBytes(Root() + "/text.txt", "one\ntwo\n\nend\r\n");
    ASSERT_TRUE(Retrieve("text.txt", Local("text.txt"))) << log.text;
    EXPECT_NE(log.text.find("[4]TYPE A\r\n"), std::string::npos);
    EXPECT_EQ(test::ReadFileBytes(Local("text.txt")), "one\ntwo\n\nend\n");

    test::WriteFileBytes(Local("up.txt"), "a\nb\n");
    ASSERT_TRUE(Store(Local("up.txt"), "up.txt")) << log.text;
    EXPECT_EQ(test::ReadFileBytes(Root() + "/up.txt"), "a\nb\n");
}

TEST_F(PyftpdlibTransferTest, ListsTenThousandEntries)
{
    for (int i = 0; i < 10000; ++i)
        test::WriteFileBytes(Root() + "/file" + std::to_string(i) + ".dat", "");
    ASSERT_TRUE(List()) << log.text.substr(0, 2000);
    // Each entry is one line, so a line lost or doubled where the listing is split into pieces
    // changes the count.
    EXPECT_EQ(std::count(notify.listing.begin(), notify.listing.end(), '\n'), 10000);
    EXPECT_NE(notify.listing.find("file9999.dat"), std::string::npos);
}

TEST_F(PyftpdlibTransferTest, RetrieveOfAMissingFileFailsAndTheNextItemsAreNotTried)
{
    test::WriteFileBytes(Root() + "/there.bin", "x");
    // Both items belong to one command. there.bin does exist on the server, so its absence from
    // the local folder shows that the command stopped at the first failure.
    EXPECT_FALSE(Run(test::Group(
        std::make_unique<RetrCommand>(session, ItemList{"missing.bin", "there.bin"},
                                      ItemList{Local("missing.bin"), Local("there.bin")}, 1, 0))));
    EXPECT_FALSE(std::filesystem::exists(Local("missing.bin")));
    EXPECT_FALSE(std::filesystem::exists(Local("there.bin")));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_local.path().toStdString()),
                            std::filesystem::directory_iterator()),
              0);
}

// Without local names a file lands in the download folder under the last part of the
// server's name, whatever folders that names; a name with no file of its own fetches nothing.
TEST_F(PyftpdlibTransferTest, RemoteNamesPickNoLocalFolder)
{
    std::filesystem::create_directories(Root() + "/sub");
    // On the server's disk the backslash is an ordinary character, so the third name is one file
    // in the root. The client must still treat it as a separator and save back.bin.
    for (const char* name : {"/up.bin", "/sub/deep.bin", "/sub\\back.bin"})
        test::WriteFileBytes(Root() + name, name);
    // The download folder lies one level below the temporary folder, so a file that climbed out of
    // it by one level would appear in the recursive walk below.
    const std::string inside = m_local.path().toStdString() + "/inside";
    std::filesystem::create_directory(inside);
    notify.settings.downloadFolder = inside;
    ASSERT_TRUE(Run(test::Group(std::make_unique<RetrCommand>(
        session, ItemList{"sub/../../up.bin", "/sub/deep.bin", "sub\\back.bin"}, std::nullopt, 1,
        0))))
        << log.text;
    std::vector<std::string> names;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(m_local.path().toStdString()))
        names.push_back(entry.path().lexically_relative(m_local.path().toStdString()).string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"inside", "inside/back.bin", "inside/deep.bin",
                                               "inside/up.bin"}));
    // The last part of these names is "..", "." or empty, so there is no local name to use and the
    // command must fail before it sends RETR.
    for (const char* name : {"sub/..", "sub/.", "sub/"}) {
        log.text.clear();
        EXPECT_FALSE(Run(test::Group(
            std::make_unique<RetrCommand>(session, ItemList{name}, std::nullopt, 1, 0))));
        EXPECT_EQ(log.text.find("RETR"), std::string::npos) << log.text;
    }
}

// The disk fills up half-way: the retrieve fails, the old file stays as it was, no partial
// file is left, and the session goes on.
TEST_F(PyftpdlibTransferTest, RetrieveOntoAFullDiskKeepsTheOldFile)
{
    test::WriteFileBytes(Root() + "/big.bin", test::PatternBytes(3 * 1024 * 1024, 5));
    test::WriteFileBytes(Local("big.bin"), "the old file");
    {
        // The limit of 1 MiB is reached a third of the way into the 3 MiB file. It holds only
        // inside this block, so the checks and the listing that follow run without it.
        const zl::test::FileSizeLimit full(1024 * 1024);
        EXPECT_FALSE(Retrieve("big.bin", Local("big.bin"))) << log.text;
    }
    EXPECT_NE(log.text.find("Cannot write "), std::string::npos) << log.text;
    EXPECT_EQ(test::ReadFileBytes(Local("big.bin")), "the old file");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_local.path().toStdString()),
                            std::filesystem::directory_iterator()),
              1);
    EXPECT_FALSE(session.IsFileTransferRunning());
    ASSERT_TRUE(List()) << log.text;
    EXPECT_NE(notify.listing.find("big.bin"), std::string::npos);
}

}  // namespace
}  // namespace zl::engine
