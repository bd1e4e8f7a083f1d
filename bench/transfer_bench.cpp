// Retrieves and stores one large file from vsftpd on loopback with ftpxfer and with curl, side
// by side, and prints the throughput of each and their ratio (ours divided by curl's; above 1
// when we are faster). Then both list a folder of 100,000 files in full: the ratio of their
// times and the peak memory of each.
//
// Both tools run under the same conditions: each run writes a file that does not exist yet,
// after the written pages of the runs before have gone to disk (a run that comes after
// another's 512 MB would otherwise pay for its write-back), and the two take turns at going
// first. A download counts as done when its file is on disk: ftpxfer syncs the file it
// writes, curl does not, so curl's file is synced after it ends, in its time. The median of
// several rounds counts, which one slow round on a shared machine does not move.

#include "bench/many_files.h"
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
constexpr int kRounds = 7;
constexpr int kListRounds = 9;
constexpr int kListedFiles = 100000;
const char* const kCurl = "/usr/bin/curl";

// Starts args[0] with the rest as its arguments and returns its process id, or -1. The first entry
// must be a path, since posix_spawn does not search PATH. The caller has to wait for the child, as
// timed() does.
pid_t spawn(const std::vector<std::string>& args, bool quiet)
{
    std::vector<char*> argv;
    // The pointers borrow from `args`, which outlives the call. The cast is there only because
    // posix_spawn takes non-const char pointers; it does not write to the strings.
    for (const std::string& arg : args)
        argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (quiet) {
        // Both opens happen in the child alone, so the benchmark's own output is untouched.
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    }
    pid_t pid = -1;
    // posix_spawn returns an error number instead of setting errno, and leaves `pid` unspecified
    // on failure, so the value is put back to -1.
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

// Writes one 1 MiB block over and over, 512 times for the present size. kFileSize must stay a
// multiple of the block, or the file would come out larger than the size the rounds check for.
void makeFile(const fs::path& path)
{
    std::vector<char> block(1 << 20);
    // Each byte is bits 13 to 20 of the product, so neighbouring bytes differ: byte 0 is 0x00 and
    // byte 1 is 0xBB.
    for (std::size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<char>(i * 2654435761u >> 13);
    std::ofstream out(path, std::ios::binary);
    for (std::uintmax_t done = 0; done < kFileSize; done += block.size())
        out.write(block.data(), static_cast<std::streamsize>(block.size()));
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Seconds until the file is on disk; negative when it could not be synced.
double syncFile(const fs::path& path)
{
    const auto began = std::chrono::steady_clock::now();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0)
        ::close(fd);
    return synced ? std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count()
                  : -1;
}

// One timed run of each tool, in the order the round gives; before each, `target` (the file
// the run writes, if any) is removed and the disk brought up to date. `local` targets are
// synced after the run, in its time. False when one failed.
struct Pair {
    std::vector<std::string> ours;
    std::vector<std::string> curl;
    fs::path oursTarget;
    fs::path curlTarget;
    bool local = false;
};

bool runPair(const Pair& pair, int round, std::vector<double>& ours, std::vector<double>& curl,
             long* oursPeak = nullptr, long* curlPeak = nullptr)
{
    auto run = [&pair](const std::vector<std::string>& args, const fs::path& target, long* peak) {
        if (!target.empty())
            fs::remove(target);
        ::sync();
        const double seconds = timed(args, peak);
        if (seconds < 0 || !pair.local)
            return seconds;
        const double synced = syncFile(target);
        return synced < 0 ? synced : seconds + synced;
    };
    double a = 0;
    double b = 0;
    if (round % 2 == 0) {
        a = run(pair.ours, pair.oursTarget, oursPeak);
        b = run(pair.curl, pair.curlTarget, curlPeak);
    } else {
        b = run(pair.curl, pair.curlTarget, curlPeak);
        a = run(pair.ours, pair.oursTarget, oursPeak);
    }
    ours.push_back(a);
    curl.push_back(b);
    return a >= 0 && b >= 0;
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
    const Pair retrieve{{ftpxfer.string(), "get", site + "big.bin", (local / "ours.bin").string()},
                        {kCurl, "-s", "-o", (local / "curl.bin").string(), site + "big.bin"},
                        local / "ours.bin",
                        local / "curl.bin",
                        true};
    const Pair store{{ftpxfer.string(), "put", uploads + "ours.bin", source.string()},
                     {kCurl, "-s", "-T", source.string(), uploads + "curl.bin"},
                     upload / "ours.bin",
                     upload / "curl.bin"};
    std::vector<double> ours[2];  // retrieve, store: seconds of each round
    std::vector<double> curls[2];
    bool failed = false;
    for (int round = 0; round < kRounds && !failed; ++round) {
        failed = !runPair(retrieve, round, ours[0], curls[0]) ||
                 !runPair(store, round, ours[1], curls[1]) ||
                 fs::file_size(local / "ours.bin") != kFileSize ||
                 fs::file_size(upload / "ours.bin") != kFileSize;
    }
    fs::remove_all(local);
    if (failed) {
        std::cerr << "a transfer failed\n";
        return 1;
    }
    const double megabytes = static_cast<double>(kFileSize) / (1024.0 * 1024.0);
    const double seconds[2] = {median(ours[0]), median(ours[1])};
    const double curlSeconds[2] = {median(curls[0]), median(curls[1])};
    print("file_mb", megabytes);
    print("retrieve_mb_per_s", megabytes / seconds[0]);
    print("retrieve_curl_mb_per_s", megabytes / curlSeconds[0]);
    print("retrieve_ratio_vs_curl", curlSeconds[0] / seconds[0]);
    print("store_mb_per_s", megabytes / seconds[1]);
    print("store_curl_mb_per_s", megabytes / curlSeconds[1]);
    print("store_ratio_vs_curl", curlSeconds[1] / seconds[1]);

    zl::bench::MakeManyFiles(root / "many", kListedFiles);
    // curl asks for the data connection with EPSV, ftpxfer with PASV, which vsftpd serves a
    // few milliseconds slower: the second ratio is curl's with PASV, the same commands as ours.
    const Pair list{{ftpxfer.string(), "list", site + "many/"},
                    {kCurl, "-s", "-o", "/dev/null", site + "many/"},
                    {},
                    {}};
    const Pair listPassive{{ftpxfer.string(), "list", site + "many/"},
                           {kCurl, "-s", "--disable-epsv", "-o", "/dev/null", site + "many/"},
                           {},
                           {}};
    std::vector<double> ourLists;
    std::vector<double> curlLists;
    std::vector<double> ourPassiveLists;
    std::vector<double> curlPassiveLists;
    long ourPeak = 0;
    long curlPeak = 0;
    for (int round = 0; round < kListRounds; ++round) {
        if (!runPair(list, round, ourLists, curlLists, &ourPeak, &curlPeak) ||
            !runPair(listPassive, round, ourPassiveLists, curlPassiveLists)) {
            std::cerr << "a listing failed\n";
            return 1;
        }
    }
    const double ourList = median(ourLists);
    const double curlList = median(curlLists);
    print("list_files", kListedFiles);
    print("list_seconds", ourList);
    print("list_curl_seconds", curlList);
    print("list_ratio_vs_curl", curlList / ourList);
    print("list_ratio_vs_curl_pasv", median(curlPassiveLists) / median(ourPassiveLists));
    print("list_peak_mb", static_cast<double>(ourPeak) / 1024.0);
    print("list_curl_peak_mb", static_cast<double>(curlPeak) / 1024.0);
    return 0;
}
