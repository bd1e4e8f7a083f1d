// Retrieves and stores one large file from vsftpd on loopback with ftpxfer and with curl, side
// by side, and prints the throughput of each and their ratio (ours divided by curl's; above 1
// when we are faster). Each tool writes to the same disk folder; the best of a few rounds
// counts, as a shared machine slows some rounds down.

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kFileSize = 512ull * 1024 * 1024;
constexpr int kRounds = 3;
const char* const kVsftpd = "/usr/sbin/vsftpd";
const char* const kCurl = "/usr/bin/curl";

unsigned freePort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    ::close(fd);
    return ntohs(address.sin_port);
}

bool greets(unsigned port)
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    char buffer[4] = {};
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                    ::recv(fd, buffer, 3, MSG_WAITALL) == 3 && std::string(buffer) == "220";
    ::close(fd);
    return ok;
}

pid_t spawn(const std::vector<std::string>& args, bool quiet)
{
    std::vector<char*> argv;
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0)
        pid = -1;
    posix_spawn_file_actions_destroy(&actions);
    return pid;
}

// Seconds the command took; negative when it failed.
double timed(const std::vector<std::string>& args)
{
    const auto began = std::chrono::steady_clock::now();
    const pid_t pid = spawn(args, true);
    int status = 0;
    if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

void makeFile(const fs::path& path)
{
    std::vector<char> block(1 << 20);
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 2654435761u >> 13);
    std::ofstream out(path, std::ios::binary);
    for (std::uintmax_t done = 0; done < kFileSize; done += block.size())
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

bool startVsftpd(const fs::path& dir, const fs::path& root, unsigned port, pid_t& pid)
{
    fs::create_directories("/var/run/vsftpd/empty");
    const fs::path config = dir / "vsftpd.conf";
    std::ofstream(config) << "listen=YES\nlisten_ipv6=NO\nlisten_address=127.0.0.1\nlisten_port="
                          << port << "\nbackground=NO\nanonymous_enable=YES\nanon_root=" << root.string()
                          << "\nno_anon_password=YES\nlocal_enable=NO\nwrite_enable=YES\n"
                             "anon_upload_enable=YES\nanon_other_write_enable=YES\nanon_umask=022\n"
                             "seccomp_sandbox=NO\nisolate=NO\nisolate_network=NO\n"
                             "secure_chroot_dir=/var/run/vsftpd/empty\npasv_enable=YES\n"
                             "pasv_address=127.0.0.1\nconnect_from_port_20=NO\nxferlog_enable=NO\n"
                             "vsftpd_log_file="
                          << (dir / "vsftpd.log").string() << "\n";
    pid = spawn({kVsftpd, config.string()}, true);
    for (int i = 0; i < 100 && pid > 0; ++i) {
        if (greets(port))
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return false;
}

void print(const char* name, double value)
{
    std::printf("%s: %.3f\n", name, value);
}

}  // namespace

int main(int, char** argv)
{
    const fs::path ftpxfer = fs::canonical("/proc/self/exe").parent_path() / "ftpxfer";
    if (!fs::exists(ftpxfer) || !fs::exists(kVsftpd) || !fs::exists(kCurl)) {
        std::cerr << argv[0] << ": needs " << ftpxfer.string() << ", " << kVsftpd << " and " << kCurl << "\n";
        return 1;
    }
    char pattern[] = "/tmp/zephline-bench-XXXXXX";
    if (::mkdtemp(pattern) == nullptr)
        return 1;
    const fs::path dir = pattern;
    const fs::path root = dir / "root";
    const fs::path upload = root / "pub";
    const fs::path local = dir / "local";
    fs::create_directories(upload);
    fs::create_directories(local);
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(root, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                              fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(upload, fs::perms::all);
    makeFile(root / "big.bin");
    fs::permissions(root / "big.bin", fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read | fs::perms::others_read);
    const fs::path source = local / "source.bin";
    fs::copy_file(root / "big.bin", source);

    const unsigned port = freePort();
    pid_t server = -1;
    if (!startVsftpd(dir, root, port, server)) {
        std::cerr << "vsftpd did not start\n";
        return 1;
    }
    const std::string site = "ftp://127.0.0.1:" + std::to_string(port) + "/";
    double ours[2] = {1e9, 1e9};  // retrieve, store: best seconds
    double curls[2] = {1e9, 1e9};
    bool failed = false;
    for (int round = 0; round < kRounds && !failed; ++round) {
        fs::remove(local / "ours.bin");
        fs::remove(local / "curl.bin");
        const double a = timed({ftpxfer.string(), "get", site + "big.bin", (local / "ours.bin").string()});
        const double b = timed({kCurl, "-s", "-o", (local / "curl.bin").string(), site + "big.bin"});
        const double c = timed({ftpxfer.string(), "put", site + "pub/ours.bin", source.string()});
        const double d = timed({kCurl, "-s", "-T", source.string(), site + "pub/curl.bin"});
        failed = a < 0 || b < 0 || c < 0 || d < 0 ||
                 fs::file_size(local / "ours.bin") != kFileSize ||
                 fs::file_size(upload / "ours.bin") != kFileSize;
        ours[0] = std::min(ours[0], a);
        curls[0] = std::min(curls[0], b);
        ours[1] = std::min(ours[1], c);
        curls[1] = std::min(curls[1], d);
    }
    ::kill(server, SIGTERM);
    ::waitpid(server, nullptr, 0);
    fs::remove_all(dir);
    if (failed) {
        std::cerr << "a transfer failed\n";
        return 1;
    }
    const double megabytes = static_cast<double>(kFileSize) / (1024.0 * 1024.0);
    print("file_mb", megabytes);
    print("retrieve_mb_per_s", megabytes / ours[0]);
    print("retrieve_curl_mb_per_s", megabytes / curls[0]);
    print("retrieve_ratio_vs_curl", curls[0] / ours[0]);
    print("store_mb_per_s", megabytes / ours[1]);
    print("store_curl_mb_per_s", megabytes / curls[1]);
    print("store_ratio_vs_curl", curls[1] / ours[1]);
    return 0;
}
