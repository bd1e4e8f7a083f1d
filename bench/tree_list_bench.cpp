// Shows a folder of 100,000 entries in the folder tree and the file list, on the offscreen
// platform: the listing parsed into the tree's store and the list, the list sorted, the
// folder expanded and selected in the tree, both views laid out and painted once. Prints the
// seconds of the best of a few rounds.

#include "browser/listing/listing_parser_for_host.h"
#include "browser/panes/dl_view.h"
#include "browser/panes/fl_view.h"
#include "framework/odlist/list_view_codes.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTemporaryDir>
#include <QTreeView>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using namespace zl;

constexpr std::size_t kEntries = 100'000;
constexpr std::size_t kChunk = 1000;
constexpr int kRounds = 3;

// One folder in twenty, as in a large software archive; the files of a few dozen types.
std::string MakeListing()
{
    static const char* const extensions[] = {"txt", "tar.gz", "zip",  "pdf", "png", "iso",
                                             "c",   "h",      "html", "bin", "deb", "sig"};
    std::string listing;
    listing.reserve(kEntries * 80);
    char line[256];
    for (std::size_t i = 0; i < kEntries; ++i) {
        static const char* const folder =
            "drwxr-xr-x   2 owner    staff        4096 Jan %2zu  2023 folder_%06zu\r\n";
        static const char* const file =
            "-rw-r--r--   1 owner    staff    %8zu Mar %2zu 10:%02zu file_%06zu.%s\r\n";
        const int n = i % 20 == 0 ? std::snprintf(line, sizeof line, folder, 1 + i % 28, i)
                                  : std::snprintf(line, sizeof line, file, i * 7919 % 50'000'000,
                                                  1 + i % 28, i % 60, i,
                                                  extensions[i % std::size(extensions)]);
        listing.append(line, std::size_t(n));
    }
    return listing;
}

double ShowOnce(const std::string& listing)
{
    QWidget window;
    window.resize(1000, 700);
    auto* layout = new QHBoxLayout(&window);
    auto* treeView = new browser::DLView;
    auto* listView = new browser::FLView;
    layout->addWidget(treeView, 3);
    layout->addWidget(listView, 7);
    window.show();
    QApplication::processEvents();
    browser::DList& tree = treeView->Tree();
    browser::FList& list = listView->List();
    list.SetView(fw::LVS_OWNERDRAWFIXED);

    const auto start = std::chrono::steady_clock::now();
    const browser::TreeItem root = tree.InsertFolder(0, "ftp.example.org", nullptr);
    const browser::TreeItem folder = tree.FindPath("/pub");
    auto parser = browser::MakeListingParser(engine::HostType::Unix);
    list.DeleteAll();
    parser->Begin(tree.Store(), list, folder);
    for (std::size_t pos = 0; pos < listing.size(); pos += kChunk)
        (void)parser->ProcessData(std::string_view(listing).substr(pos, kChunk), false);
    (void)parser->ProcessData({}, true);
    parser->End();
    list.SortByColumn(list.SortColumn());
    tree.Expand(root);
    tree.Expand(tree.Store().Parent(folder));
    tree.Expand(folder);
    tree.SelectItem(folder);
    (void)window.grab();  // lays out and paints both views
    const auto stop = std::chrono::steady_clock::now();

    if (list.GetItemCount() != int(kEntries) ||
        tree.Store().ChildCount(folder) != int(kEntries / 20)) {
        std::fprintf(stderr, "shown %d entries of %zu\n", list.GetItemCount(), kEntries);
        std::exit(1);
    }
    return std::chrono::duration<double>(stop - start).count();
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The file types are looked up in a registry store of the run's own, not the user's.
    const QTemporaryDir store;
    qputenv("ZEPHLINE_REGISTRY", store.filePath("registry.db").toUtf8());
    QApplication app(argc, argv);
    const std::string listing = MakeListing();
    double best = 1e30;
    for (int round = 0; round < kRounds; ++round)
        best = std::min(best, ShowOnce(listing));
    std::printf("tree_list_fill_seconds: %.3f\n", best);
    return 0;
}
