// Parses a generated UNIX listing of 1,000,000 lines, delivered in 1000-byte chunks as the
// engine delivers it, into the folder tree's nodes and file entries, and prints lines per
// second (of the best round) and the growth of resident memory per entry (of the first).
//
// bench_listing --host-type N --dump FILE prints each entry the parser of host type N finds
// in FILE, one per line: kind (d, f or l), name, size text, date text, link target.

#include "browser/listing/listing_parser_for_host.h"
#include "browser/tree/folder_tree.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace zl;

constexpr std::size_t kLines = 1'000'000;
constexpr std::size_t kChunk = 1000;
// The best of several rounds: a shared machine slows some of them down.
constexpr int kRounds = 5;

// The file list is a widget that keeps its own copies; here only the records are measured.
class CountingList : public browser::FileListSink {
public:
    void AddItem(browser::ListItemKind, std::string_view, const std::optional<std::string_view>&,
                 std::int64_t, const std::optional<std::string_view>&,
                 const std::optional<std::string_view>&) override
    {
        ++count;
    }
    std::size_t count = 0;
};

// Keeps each item's texts for printing, copied, as the file list does.
class KeepingList : public browser::FileListSink {
public:
    struct Item {
        char kind;
        std::string name;
        std::string sizeText;
        std::string dateText;
    };

    void AddItem(browser::ListItemKind kind, std::string_view name,
                 const std::optional<std::string_view>& sizeText, std::int64_t,
                 const std::optional<std::string_view>& dateText,
                 const std::optional<std::string_view>&) override
    {
        const char letter = kind == browser::ListItemKind::File         ? 'f'
                            : kind == browser::ListItemKind::LinkFolder ? 'l'
                                                                        : 'd';
        items.push_back({letter, std::string(name), std::string(sizeText.value_or("")),
                         std::string(dateText.value_or(""))});
    }
    std::vector<Item> items;
};

std::string MakeListing()
{
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::string listing;
    listing.reserve(kLines * 80);
    std::uint64_t seed = 12345;
    char line[256];
    for (std::size_t i = 0; i < kLines; ++i) {
        seed = seed * 6364136223846793005u + 1442695040888963407u;
        const unsigned r = unsigned(seed >> 33);
        const char* month = months[r % 12];
        const unsigned day = 1 + r / 12 % 28;
        int n;
        if (i % 20 == 0) {
            n = std::snprintf(
                line, sizeof line,
                "drwxr-xr-x   2 owner    staff        4096 %s %2u  2023 folder_%07zu\r\n", month,
                day, i);
        } else {
            n = std::snprintf(
                line, sizeof line,
                "-rw-r--r--   1 owner    staff    %8u %s %2u %02u:%02u file_%07zu.txt\r\n",
                r % 50'000'000, month, day, r % 24, r % 60, i);
        }
        listing.append(line, std::size_t(n));
    }
    return listing;
}

std::size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t size = 0;
    std::size_t resident = 0;
    statm >> size >> resident;
    return resident * std::size_t(sysconf(_SC_PAGESIZE));
}

void Parse(browser::ListingParser& parser, browser::FolderTree& tree, browser::FileListSink& list,
           browser::TreeItem folder, std::string_view listing)
{
    parser.Begin(tree, list, folder);
    // Each chunk is copied into one buffer first, as the engine receives it from the socket.
    char buffer[kChunk];
    for (std::size_t pos = 0; pos < listing.size(); pos += kChunk) {
        const std::string_view chunk = listing.substr(pos, kChunk);
        std::memcpy(buffer, chunk.data(), chunk.size());
        (void)parser.ProcessData(std::string_view(buffer, chunk.size()), false);
    }
    (void)parser.ProcessData({}, true);
    parser.End();
}

int RunBenchmark()
{
    const std::string listing = MakeListing();
    double bestSeconds = 1e30;
    double bytesPerEntry = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto tree = std::make_unique<browser::FolderTree>();
        const browser::TreeItem root = tree->InsertFolder(0, "host", nullptr, nullptr);
        const browser::TreeItem folder = tree->InsertFolder(
            root, "/", std::make_unique<browser::FolderNode>(), nullptr);
        auto parser = browser::MakeListingParser(engine::HostType::Unix);
        CountingList list;

        const std::size_t before = ResidentBytes();
        const auto start = std::chrono::steady_clock::now();
        Parse(*parser, *tree, list, folder, listing);
        const auto stop = std::chrono::steady_clock::now();
        const std::size_t after = ResidentBytes();

        if (list.count != kLines) {
            std::cerr << "parsed " << list.count << " entries of " << kLines << "\n";
            return 1;
        }
        bestSeconds = std::min(bestSeconds, std::chrono::duration<double>(stop - start).count());
        if (round == 0)
            bytesPerEntry = double(after - before) / double(list.count);
    }
    std::printf("listing_lines_per_second: %.0f\n", double(kLines) / bestSeconds);
    std::printf("listing_bytes_per_entry: %.0f\n", bytesPerEntry);
    return 0;
}

int Dump(int hostType, const char* path)
{
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::cerr << "cannot read " << path << "\n";
        return 1;
    }
    const std::string listing{std::istreambuf_iterator<char>(file), {}};
    auto parser = browser::MakeListingParser(static_cast<engine::HostType>(hostType));
    browser::FolderTree tree;
    const browser::TreeItem root = tree.InsertFolder(0, "host", nullptr, nullptr);
    const browser::TreeItem folder = tree.InsertFolder(
        root, "/", std::make_unique<browser::FolderNode>(), nullptr);
    KeepingList list;
    Parse(*parser, tree, list, folder, listing);
    for (const KeepingList::Item& item : list.items) {
        const browser::FolderNode* node = item.kind == 'f'
                                              ? nullptr
                                              : tree.NodeOf(tree.FindChild(folder, item.name));
        const std::string link = node ? node->linkTarget.value_or("") : std::string();
        std::cout << item.kind << '\t' << item.name << '\t' << item.sizeText << '\t'
                  << item.dateText << '\t' << link << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    int hostType = -1;
    const char* dumpPath = nullptr;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string_view option = argv[i];
        if (option == "--host-type")
            hostType = std::atoi(argv[i + 1]);
        else if (option == "--dump")
            dumpPath = argv[i + 1];
    }
    if (dumpPath)
        return Dump(hostType < 0 ? 0 : hostType, dumpPath);
    if (argc > 1) {
        std::cerr << "usage: bench_listing [--host-type N --dump FILE]\n";
        return 2;
    }
    return RunBenchmark();
}
