// ftpxfer get|put|list URL [FILE] [--active] [--timeout SECONDS]
//
// Logs on to the URL's host (user and password from the URL, else anonymously), does the one
// transfer with the engine and exits 0 only when it succeeded. The session log goes to stderr;
// a listing goes to stdout, one entry a line: kind (d, f or l), name, size text, date text,
// link target, separated by tabs. get writes FILE (default: the remote file's name); put
// stores FILE under the URL's path (a URL ending in '/' keeps FILE's name). Paths are
// relative to the log-on folder (RFC 1738); escapes are not decoded.

#include "browser/listing/listing_parser_for_host.h"
#include "browser/url/ftp_url.h"
#include "engine/comm_log.h"
#include "engine/comm_notify.h"
#include "engine/commbase.h"
#include "engine/site_settings.h"
#include "engine/stor_command.h"
#include "framework/olebase/local_file_name.h"
#include "tests/browser/listing_harness.h"

#include <QCoreApplication>

#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zl;
using namespace zl::engine;

class StderrLog : public CommLog {
public:
    void LogText(std::string_view text) override { std::cerr << text; }
    void LogInt(std::string_view label, std::int32_t number) override
    {
        std::cerr << label << number << "\r\n";
    }
    void LogLong(std::string_view label, long number) override
    {
        std::cerr << label << number << "\r\n";
    }

protected:
    void LogLine(unsigned, const std::string& line) override { std::cerr << line << "\n"; }
};

class ToolNotify : public CommNotify {
public:
    SiteSettings settings;
    std::string listing;
    bool anyFailed = false;
    int groupsLeft = 0;
    // The program ends when this many groups have left the queue.
    int groupsToRun = 2;

    SiteSettings* GetSettings() override { return &settings; }
    void SetStatus(SessionStatus state, int) override { m_status = state; }
    SessionStatus GetStatusState() override { return m_status; }
    void OnListingData(const char* buffer, int length, std::uint32_t, Request) override
    {
        listing.append(buffer, static_cast<std::size_t>(length));
    }
    void FreeRequest(bool failed, Request) override { anyFailed = anyFailed || failed; }
    void OnGroupLeft(int, bool failed) override
    {
        anyFailed = anyFailed || failed;
        if (++groupsLeft == groupsToRun)
            QCoreApplication::quit();
    }

private:
    SessionStatus m_status = SessionStatus::Disconnected;
};

int usage()
{
    std::cerr << "usage: ftpxfer get|put|list URL [FILE] [--active] [--timeout SECONDS]\n";
    return 2;
}

// The URL's path after the host, relative to the log-on folder as RFC 1738 has it, as the
// URL splitter finds it (without a type, a size, a "!" part or a closing '>'); empty for the
// log-on folder itself.
std::string urlPath(const browser::FtpUrl& url)
{
    std::string path = url.folder.value_or("");
    if (url.file)
        path += (path.empty() ? "" : "/") + *url.file;
    return path;
}

void printListing(const std::string& listing, HostType hostType)
{
    auto parser = browser::MakeListingParser(hostType);
    test::ListingHarness harness;
    harness.Feed(*parser, {listing});
    for (const test::ListingRow& row : harness.Rows()) {
        std::cout << row.kind << '\t' << row.name << '\t' << row.sizeText << '\t'
                  << row.dateText.value_or("") << '\t' << row.linkTarget.value_or("") << '\n';
    }
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::vector<std::string> words;
    bool active = false;
    int timeout = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--active") {
            active = true;
        } else if (arg == "--timeout" && i + 1 < argc) {
            timeout = std::atoi(argv[++i]);
        } else {
            words.emplace_back(arg);
        }
    }
    if (words.size() < 2 || words.size() > 3)
        return usage();
    const std::string& mode = words[0];
    if (mode != "get" && mode != "put" && mode != "list")
        return usage();
    const browser::FtpUrl url = browser::ParseFtpUrl(words[1]);
    if (url.kind == browser::FtpUrlKind::NotFtp || !url.host) {
        std::cerr << "not an ftp:// URL: " << words[1] << "\n";
        return 2;
    }

    ToolNotify notify;
    SiteSettings& settings = notify.settings;
    settings.hostName = *url.host;
    settings.port = url.port.value_or(21);
    settings.anonymous = !url.user || url.anonymous.value_or(false);
    settings.userName = url.user.value_or("");
    settings.password.Give(url.password.value_or(""));
    settings.initialFolder.clear();
    settings.passiveMode = !active;
    settings.promptForFileName = false;
    settings.transferType = url.type == 'a' ? SiteSettings::transferAscii : SiteSettings::transferBinary;
    if (timeout > 0)
        settings.networkTimeout = timeout;

    StderrLog log;
    CommBase session;
    session.SetNotify(&notify);
    session.SetLog(&log);

    const std::string path = urlPath(url);
    const bool namesFolder = path.empty() || path.back() == '/';
    if ((mode == "get" && namesFolder) || (mode == "put" && words.size() != 3))
        return usage();
    // A name the server would pick ("..", ".") gives no file of its own.
    const std::string local =
        words.size() == 3 ? words[2] : std::string(fw::LastNameComponent(path));
    if (mode == "get" && words.size() == 2 && !fw::IsUsableFileName(local)) {
        std::cerr << "no local file name in " << words[1] << ": give FILE\n";
        return 2;
    }
    if (!session.Connect(false, false, false, kNoRequest))
        return 1;
    if (mode == "list") {
        session.List(path.empty() ? nullptr : &path, 0, kNoRequest);
    } else if (mode == "get") {
        session.Retrieve(ItemList{path}, ItemList{local}, kNoRequest, 0);
    } else {
        const std::string target =
            namesFolder ? path + std::string(fw::LastNameComponent(words[2])) : path;
        std::vector<std::unique_ptr<Command>> store;
        store.push_back(std::make_unique<StorCommand>(session, ItemList{words[2]}, ItemList{target},
                                                      kNoRequest));
        (void)session.AddGroup(GroupTag::Independent, std::move(store));
        session.StartNext();
    }
    if (notify.groupsLeft < notify.groupsToRun)
        app.exec();
    if (mode == "list")
        printListing(notify.listing,
                     settings.hostType == HostType::Auto ? HostType::Unix : settings.hostType);
    return notify.anyFailed || notify.groupsLeft < notify.groupsToRun ? 1 : 0;
}
