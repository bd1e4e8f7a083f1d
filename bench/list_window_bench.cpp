// Starts haulmark, offscreen, on a folder of 100,000 files of vsftpd on 127.0.0.1 and prints
// the median time from the LIST command to the main window painted with that folder's file
// list filled (list_100k_window_seconds): the server's listing, its transfer, the parse into
// the folder tree and the file list, the sort and the paint. The control connection passes
// through a relay here, which notes when the LIST goes by; the program says when it is there
// (HAULMARK_READY).

#include "bench/haulmark_run.h"
#include "bench/many_files.h"
#include "tests/fixtures/vsftpd_server.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

using zl::bench::Clock;

constexpr int kListedFiles = 100000;
constexpr int kRounds = 5;

sockaddr_in Loopback(unsigned port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

// Passes control connections on to the server, one client at a time, and keeps the time of
// the last LIST a client sent.
class ControlRelay {
public:
    explicit ControlRelay(unsigned serverPort) : m_serverPort(serverPort) {}
    ~ControlRelay()
    {
        m_stop = true;
        if (m_thread.joinable())
            m_thread.join();
        if (m_listener >= 0)
            ::close(m_listener);
    }

    // The port the relay listens on; 0 when it could not listen.
    unsigned Start()
    {
        m_listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address = Loopback(0);
        socklen_t length = sizeof address;
        if (m_listener < 0 ||
            ::bind(m_listener, reinterpret_cast<sockaddr*>(&address), length) != 0 ||
            ::listen(m_listener, 4) != 0 ||
            ::getsockname(m_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
            return 0;
        m_thread = std::thread([this] { Run(); });
        return ntohs(address.sin_port);
    }

    [[nodiscard]] Clock::time_point LastList() const
    {
        return Clock::time_point(Clock::duration(m_lastList.load()));
    }

private:
    void Run()
    {
        while (!m_stop) {
            pollfd waiting{m_listener, POLLIN, 0};
            if (::poll(&waiting, 1, 50) <= 0)
                continue;
            const int client = ::accept(m_listener, nullptr, nullptr);
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            const sockaddr_in address = Loopback(m_serverPort);
            if (client >= 0 && server >= 0 &&
                ::connect(server, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
                Relay(client, server);
            ::close(client);
            ::close(server);
        }
    }

    void Relay(int client, int server)
    {
        std::string line;  // the client's command so far
        char buffer[4096];
        while (!m_stop) {
            pollfd ends[2] = {{client, POLLIN, 0}, {server, POLLIN, 0}};
            if (::poll(ends, 2, 50) <= 0)
                continue;
            for (int i = 0; i < 2; ++i) {
                if (ends[i].revents == 0)
                    continue;
                const ssize_t got = ::recv(ends[i].fd, buffer, sizeof buffer, 0);
                if (got <= 0)
                    return;
                if (i == 0)
                    Note(line, std::string_view(buffer, std::size_t(got)));
                if (::send(ends[1 - i].fd, buffer, std::size_t(got), MSG_NOSIGNAL) != got)
                    return;
            }
        }
    }

    void Note(std::string& line, std::string_view bytes)
    {
        for (const char c : bytes) {
            if (c != '\n') {
                line += c;
                continue;
            }
            if (line.starts_with("LIST"))
                m_lastList = Clock::now().time_since_epoch().count();
            line.clear();
        }
    }

    unsigned m_serverPort;
    int m_listener = -1;
    std::thread m_thread;
    std::atomic<bool> m_stop = false;
    std::atomic<Clock::rep> m_lastList = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    zl::test::VsftpdServer server;
    QString error;
    if (!server.Start(&error)) {
        std::fprintf(stderr, "vsftpd: %s\n", qPrintable(error));
        return 1;
    }
    zl::bench::MakeManyFiles(std::filesystem::path(server.Root().toStdString()) / "many",
                             kListedFiles);
    ControlRelay relay(server.Port());
    const unsigned port = relay.Start();
    if (port == 0) {
        std::fprintf(stderr, "no relay port\n");
        return 1;
    }
    const QTemporaryDir home;
    const QProcessEnvironment env = zl::bench::HaulmarkEnvironment(home);
    const QString url = QStringLiteral("ftp://127.0.0.1:%1/many/").arg(port);
    std::vector<double> times;
    // The first start seeds the settings and registers the program: not what a listing costs.
    for (int round = 0; round <= kRounds; ++round) {
        const auto run = zl::bench::RunHaulmark(url, env);
        if (!run || relay.LastList() < run->started) {
            std::fprintf(stderr, "haulmark did not show the folder\n");
            return 1;
        }
        if (round > 0)
            times.push_back(std::chrono::duration<double>(run->ready - relay.LastList()).count());
    }
    std::sort(times.begin(), times.end());
    std::printf("list_100k_window_seconds: %.3f\n", times[times.size() / 2]);
    return 0;
}
