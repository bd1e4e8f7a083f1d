// ftpxfer get|put|list URL [FILE] [--active] [--timeout SECONDS]
//
// Logs on to the URL's host (user and password from the URL, else anonymously), does the one
// transfer with the engine and exits 0 only when it succeeded. The session log goes to stderr;
// a listing goes to stdout as it arrives, one entry a line: kind (d, f or l), name, size text,
// date text, link target, separated by tabs. A server's control characters show as '?'. get writes FILE (default: the remote file's name); put
// stores FILE under the URL's path (a URL ending in '/' keeps FILE's name). Paths are
// relative to the log-on folder (RFC 1738), with their escapes decoded, as are user and
// password.

#include "browser/listing/listing_parser_for_host.h"
#include "browser/url/ftp_url.h"
#include "engine/comm_log.h"
#include "engine/comm_notify.h"
#include "engine/commbase.h"
#include "engine/partial_files.h"
#include "engine/site_settings.h"
#include "engine/stor_command.h"
#include "framework/localfiles/local_file_name.h"
#include "tests/browser/memory_folder_tree.h"

#include <QCoreApplication>

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zl;
using namespace zl::engine;

// What a server sent, fit for a terminal: its control characters (an escape sequence could
// retitle or reprogram the terminal) become '?'; line ends and tabs stay. Written as it is
// found, without a copy.
struct Printable {
    std::string_view text;
};

bool IsControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

char PrintableChar(char c)
{
    return IsControl(c) ? '?' : c;
}

std::ostream& operator<<(std::ostream& out, Printable printable)
{
    std::string_view rest = printable.text;
    while (!rest.empty()) {
        const auto control = std::find_if(rest.begin(), rest.end(), IsControl);
        const auto clean = static_cast<std::size_t>(control - rest.begin());
        out << rest.substr(0, clean);
        if (clean == rest.size())
            break;
        out << '?';
        rest.remove_prefix(clean + 1);
    }
    return out;
}

class StderrLog : public CommLog {
public:
    void LogText(std::string_view text) override { std::cerr << Printable{text}; }
    void LogInt(std::string_view label, std::int32_t number) override
    {
        std::cerr << label << number << "\r\n";
    }
    void LogLong(std::string_view label, long number) override
    {
        std::cerr << label << number << "\r\n";
    }

protected:
    void LogLine(unsigned, const std::string& line) override
    {
        std::cerr << Printable{line} << "\n";
    }
};

// Parses a listing chunk by chunk and prints each entry as soon as it is parsed: the lines of
// a chunk are gathered and written to the standard output in one go.
class ListingPrinter : public browser::FileListSink {
public:
    void Take(const char* buffer, int length, std::uint32_t flags, HostType hostType)
    {
        if ((flags & kListingFirst) != 0) {
            m_parser = browser::MakeListingParser(hostType == HostType::Auto ? HostType::Unix
                                                                             : hostType);
            m_parser->PassFilesThrough(true);
            const browser::TreeItem root = m_tree.AddRoot("host");
            (void)m_tree.InsertFolder(root, "/", std::make_unique<browser::FolderNode>());
            m_folder = m_tree.Child(root, "/");
            m_parser->Begin(m_tree, *this, m_folder);
        }
        if (!m_parser)
            return;
        (void)m_parser->ProcessData(std::string_view(buffer, static_cast<std::size_t>(length)),
                                    false);
        if ((flags & kListingEnd) != 0) {
            (void)m_parser->ProcessData({}, true);
            m_parser->End();
            m_parser.reset();
        }
        Flush();
    }

    void AddItem(browser::ListItemKind kind, std::string_view name,
                 const std::optional<std::string_view>& sizeText, std::int64_t,
                 const std::optional<std::string_view>& dateText,
                 const std::optional<std::string_view>&) override
    {
        const char letter = kind == browser::ListItemKind::File         ? 'f'
                            : kind == browser::ListItemKind::LinkFolder ? 'l'
                                                                        : 'd';
        std::string_view link;
        if (letter != 'f') {
            if (const browser::TreeItem child = m_tree.Child(m_folder, name);
                child != 0 && m_tree.At(child).node && m_tree.At(child).node->linkTarget)
                link = *m_tree.At(child).node->linkTarget;
        }
        const std::string_view fields[] = {name, sizeText.value_or(""), dateText.value_or(""),
                                           link};
        std::size_t length = 2 + std::size(fields);  // the letter, the tabs and the line end
        for (const std::string_view field : fields)
            length += field.size();
        // One growth a line, then plain copies.
        const std::size_t at = m_out.size();
        m_out.resize(at + length);
        char* out = m_out.data() + at;
        *out++ = letter;
        for (const std::string_view field : fields) {
            *out++ = '\t';
            out = std::transform(field.begin(), field.end(), out, PrintableChar);
        }
        *out = '\n';
    }

    // The error of the first write to the standard output that failed; 0 while none did.
    [[nodiscard]] int WriteError() const { return m_writeError; }

private:
    void Flush()
    {
        std::string_view rest = m_out;
        while (!rest.empty() && m_writeError == 0) {
            const ssize_t wrote = ::write(STDOUT_FILENO, rest.data(), rest.size());
            if (wrote >= 0)
                rest.remove_prefix(static_cast<std::size_t>(wrote));
            else if (errno != EINTR)
                m_writeError = errno;
        }
        m_out.clear();
    }

    test::MemoryFolderTree m_tree;
    browser::TreeItem m_folder = 0;
    std::unique_ptr<browser::ListingParser> m_parser;
    std::string m_out;  // the lines not yet written
    int m_writeError = 0;
};

class ToolNotify : public CommNotify {
public:
    SiteSettings settings;
    ListingPrinter listing;
    bool anyFailed = false;
    int groupsLeft = 0;
    // The program ends when this many groups have left the queue.
    int groupsToRun = 2;

    SiteSettings* GetSettings() override { return &settings; }
    void SetStatus(SessionStatus state, int) override { m_status = state; }
    SessionStatus GetStatusState() override { return m_status; }
    void OnListingData(const char* buffer, int length, std::uint32_t flags, Request) override
    {
        listing.Take(buffer, length, flags, settings.hostType);
    }
    void FreeRequest(bool failed, Request) override { anyFailed = anyFailed || failed; }
    void OnConnectionClosed(const std::string*) override
    {
        std::cerr << "The server closed the connection\n";
    }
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    RemovePartialFilesOnSignals();
    std::vector<std::string> words;
    bool active = false;
    int timeout = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--active") {
            active = true;
        } else if (arg == "--timeout") {
            // A whole number of seconds, or the command is refused: never a file named
            // "--timeout", never a time-out of what a typo left.
            const std::string_view value = i + 1 < argc ? argv[++i] : "";
            const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(),
                                                      timeout);
            if (error != std::errc() || end != value.data() + value.size() || timeout <= 0)
                return usage();
        } else if (arg.starts_with("--")) {
            return usage();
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
    settings.userName = browser::UrlUnescape(url.user.value_or(""));
    settings.password.Give(browser::UrlUnescape(url.password.value_or("")));
    settings.initialFolder.clear();
    settings.passiveMode = !active;
    settings.promptForFileName = false;
    settings.transferType = url.type == 'a' ? SiteSettings::transferAscii
                                            : SiteSettings::transferBinary;
    if (timeout > 0)
        settings.networkTimeout = timeout;

    StderrLog log;
    CommBase session;
    session.SetNotify(&notify);
    session.SetLog(&log);

    const std::string path = urlPath(url);
    const bool namesFolder = path.empty() || path.back() == '/';
    if ((mode == "get" && namesFolder) || (mode == "put" && words.size() != 3) ||
        (words.size() == 3 && words[2].empty()))
        return usage();
    // A name the server would pick ("..", ".") gives no file of its own.
    const std::string local = words.size() == 3 ? words[2]
                                                : std::string(fw::LastNameComponent(path));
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
        const std::string target = namesFolder ? path + std::string(fw::LastNameComponent(words[2]))
                                               : path;
        std::vector<std::unique_ptr<Command>> store;
        store.push_back(std::make_unique<StorCommand>(session, ItemList{words[2]}, ItemList{target},
                                                      kNoRequest));
        (void)session.AddGroup(GroupTag::Independent, std::move(store));
        session.StartNext();
    }
    if (notify.groupsLeft < notify.groupsToRun)
        app.exec();
    if (const int error = notify.listing.WriteError(); error != 0)
        std::cerr << "cannot write the listing: " << std::strerror(error) << "\n";
    const bool failed = notify.anyFailed || notify.groupsLeft < notify.groupsToRun ||
                        notify.listing.WriteError() != 0;
    if (mode == "get" && !failed)
        std::cerr << "Saved " << std::filesystem::absolute(local).string() << "\n";
    return failed ? 1 : 0;
}
