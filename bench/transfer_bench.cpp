// Retrieves and stores one large file from vsftpd on loopback with ftpxfer and with curl, side
// by side, and prints the throughput of each and their ratio (ours divided by curl's; above 1
// when we are faster). Each tool writes to the same disk folder; the best of a few rounds
// counts, as a shared machine slows some rounds down. Then both list a folder of 100,000
// files in full: the ratio of their times and the peak memory of each.

#include "tests/fixtures/vsftpd_server.h"

#include <QCoreApplication>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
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
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::uintmax_t kFileSize = 512ull * 1024 * 1024;
constexpr int kRounds = 5;
constexpr int kListedFiles = 100000;
const char* const kCurl = "/usr/bin/curl";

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

// Seconds the command took; negative when it failed. `peakKb` gets its largest resident size.
double timed(const std::vector<std::string>& args, long* peakKb = nullptr)
{
    const auto began = std::chrono::steady_clock::now();
    const pid_t pid = spawn(args, true);
    int status = 0;
    rusage usage{};
    if (pid < 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0)
        return -1;
    if (peakKb != nullptr)
        *peakKb = std::max(*peakKb, usage.ru_maxrss);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
}

// A folder of `count` empty files with names of ordinary length.
void makeFolder(const fs::path& folder, int count)
{
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i)
        std::ofstream(folder / ("file-" + std::to_string(1000000 + i) + ".dat"));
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

void print(const char* name, double value)
{
    std::printf("%s: %.3f\n", name, value);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const fs::path ftpxfer = fs::canonical("/proc/self/exe").parent_path() / "ftpxfer";
    if (!fs::exists(ftpxfer) || !fs::exists(kCurl)) {
        std::cerr << argv[0] << ": needs " << ftpxfer.string() << " and " << kCurl << "\n";
        return 1;
    }
    zl::test::VsftpdServer server;
    server.AllowWrites();
    QString error;
    if (!server.Start(&error)) {
        std::cerr << error.toStdString() << "\n";
        return 1;
    }
    const fs::path root = server.Root().toStdString();
    const fs::path upload = root / zl::test::VsftpdServer::kWritableFolder;
    makeFile(root / "big.bin");
    fs::permissions(root / "big.bin", fs::perms::owner_read | fs::perms::owner_write |
                                          fs::perms::group_read | fs::perms::others_read);
    // The local side: the same disk, a folder of its own.
    const fs::path local = root.parent_path() / "local";
    fs::create_directories(local);
    const fs::path source = local / "source.bin";
    fs::copy_file(root / "big.bin", source);
    const std::string site = "ftp://127.0.0.1:" + std::to_string(server.Port()) + "/";
    const std::string uploads = site + zl::test::VsftpdServer::kWritableFolder + "/";
    double ours[2] = {1e9, 1e9};  // retrieve, store: best seconds
    double curls[2] = {1e9, 1e9};
    bool failed = false;
    for (int round = 0; round < kRounds && !failed; ++round) {
        fs::remove(local / "ours.bin");
        fs::remove(local / "curl.bin");
        const double a = timed(
            {ftpxfer.string(), "get", site + "big.bin", (local / "ours.bin").string()});
        const double b = timed(
            {kCurl, "-s", "-o", (local / "curl.bin").string(), site + "big.bin"});
        const double c = timed({ftpxfer.string(), "put", uploads + "ours.bin", source.string()});
        const double d = timed({kCurl, "-s", "-T", source.string(), uploads + "curl.bin"});
        failed = a < 0 || b < 0 || c < 0 || d < 0 ||
                 fs::file_size(local / "ours.bin") != kFileSize ||
                 fs::file_size(upload / "ours.bin") != kFileSize;
        ours[0] = std::min(ours[0], a);
        curls[0] = std::min(curls[0], b);
        ours[1] = std::min(ours[1], c);
        curls[1] = std::min(curls[1], d);
    }
    fs::remove_all(local);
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

    makeFolder(root / "many", kListedFiles);
    double ourList = 1e9;
    double curlList = 1e9;
    long ourPeak = 0;
    long curlPeak = 0;
    for (int round = 0; round < 3; ++round) {
        const double a = timed({ftpxfer.string(), "list", site + "many/"}, &ourPeak);
        const double b = timed({kCurl, "-s", "-o", "/dev/null", site + "many/"}, &curlPeak);
        if (a < 0 || b < 0) {
            std::cerr << "a listing failed\n";
            return 1;
        }
        ourList = std::min(ourList, a);
        curlList = std::min(curlList, b);
    }
    print("list_files", kListedFiles);
    print("list_seconds", ourList);
    print("list_curl_seconds", curlList);
    print("list_ratio_vs_curl", curlList / ourList);
    print("list_peak_mb", static_cast<double>(ourPeak) / 1024.0);
    print("list_curl_peak_mb", static_cast<double>(curlPeak) / 1024.0);
    return 0;
}
