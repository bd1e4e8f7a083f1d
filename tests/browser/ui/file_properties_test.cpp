// The File Properties sheet: the General page's texts, the Permissions page's boxes and the
// changes OK hands on, each item keeping its own other bits.

#include "browser/listing/unix_listing_parser.h"
#include "browser/ui/file_general_page.h"
#include "browser/ui/file_perm_page.h"
#include "browser/ui/file_properties_ids.h"
#include "browser/ui/file_properties_sheet.h"
#include "engine/item_list.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/services/screenshot.h"
#include "tests/browser/ui/browser_ui_test.h"

#include <QTabWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zl::browser {
namespace {

using namespace file_properties_ids;
using namespace test;
using zl::test::Click;
using zl::ui::IDOK;

// An aggregate, so the tables below can leave out trailing members: an entry with only a name and
// a line has size 0.
struct Entry {
    std::string name;
    std::optional<std::string> line;  // none: restored from a site file
    std::int64_t size = 0;
};

// Gives null rather than an empty list when there are no entries, which is how the tests say that
// no folders or no files are selected. The size, type and date texts are the same for all items of
// a list; only the name, the listing line and the numeric size come from the entry. The caller
// owns the list and must keep it alive while a page or sheet holds the raw pointer.
std::unique_ptr<engine::ItemList> ListOf(const std::vector<Entry>& entries,
                                         const std::string& type = "File")
{
    if (entries.empty())
        return nullptr;
    auto list = std::make_unique<engine::ItemList>(int(entries.size()));
    for (const Entry& entry : entries) {
        auto details = std::make_shared<engine::ItemDetails>();
        details->sizeText = "4KB";
        details->typeText = type;
        details->informationText = "Jan  5 10:30";
        details->size = entry.size;
        details->listingFolder = "/pub";
        details->listingName = entry.name;
        details->listingLine = entry.line;
        list->Add(entry.name, std::move(details));
    }
    return list;
}

// Takes the place of the session: each change is flattened to one string of folder, octal mode and
// name, with a slash after a folder's name, as in "/pub 771 src/". Comparing the whole vector
// therefore checks the order of the changes as well as their content.
class RecordingQueue : public ModeChangeQueue {
public:
    bool QueueModeChanges(const std::string& folder,
                          const std::vector<ModeChange>& changes) override
    {
        for (const ModeChange& change : changes)
            sent.push_back(folder + " " + OctalMode(change.mode) + " " + change.name +
                           (change.isFolder ? "/" : ""));
        // The changes are recorded even when refused, so a test can turn accept off and still look
        // at what was offered.
        return accept;
    }
    std::vector<std::string> sent;
    bool accept = true;
};

class FilePropertiesTest : public BrowserUiTest {
protected:
    // Runs the program's sheet on the lists; `step` sees it open on its first page.
    int RunSheet(const std::vector<Entry>& folders, const std::vector<Entry>& files,
                 std::function<void(QDialog*)> step)
    {
        const auto folderList = ListOf(folders, "Folder");
        const auto fileList = ListOf(files);
        int pages = 0;
        // The step is scripted before Run, which opens the window it is to act on. The callback
        // holds pages and step by reference; both are still alive because the script is used up
        // before this function returns.
        script.Then([&](QDialog* window) {
            pages = window->findChild<QTabWidget*>()->count();
            step(window);
        });
        FilePropertiesSheet().Run(PropertyPages::GeneralAndPermissions, parser, queue,
                                  folderList.get(), fileList.get());
        // Without this, a sheet that never opened would skip every expectation inside step and the
        // test could still pass.
        EXPECT_TRUE(script.AllUsed());
        return pages;
    }

    UnixListingParser parser;
    RecordingQueue queue;
};

TEST_F(FilePropertiesTest, GeneralTextsForOneItemFoldersFilesAndBoth)
{
    constexpr std::int64_t kGigabyte = 1024LL * 1024 * 1024;
    const std::vector<Entry> folders{{"src", {}, 4096}, {"lib", {}, 4096}};
    // The sizes add up to 5 GB and one byte. 5 GB is 5 * 1,048,576 = 5,242,880 KB, and the odd
    // byte rounds up to one more, hence 5,242,881KB below. Each item's own size text says 4KB, so
    // the total can only come from the numeric sizes.
    const std::vector<Entry> files{
        {"a.iso", {}, 3 * kGigabyte}, {"b.iso", {}, 2 * kGigabyte}, {"c.txt", {}, 1}};
    struct Row {
        std::vector<Entry> folders, files;
        FileGeneralPage::Texts texts;
    };
    // A single item shows its own texts. Several items of one kind show a count and a total but no
    // date, and folders mixed with files lose the total too.
    const Row rows[] = {
        {{}, {files[2]}, {"c.txt", "File", "4KB", "Jan  5 10:30"}},
        {folders, {}, {"2 Folders", "All Folders", "Total :8KB", ""}},
        // Five gigabytes and a byte, in whole kilobytes with the thousands separated.
        {{}, files, {"3 Files", "Multiple File Types", "Total :5,242,881KB", ""}},
        {folders, files, {"3 Files, 2 Folders", "Multiple File Types", "", ""}},
    };
    for (const Row& row : rows) {
        const auto folderList = ListOf(row.folders, "Folder");
        const auto fileList = ListOf(row.files);
        const FileGeneralPage::Texts texts =
            FileGeneralPage(parser, folderList.get(), fileList.get()).MakeTexts();
        // The rows share one set of expectations, so the expected name is added to a failure
        // message to tell which row it came from.
        SCOPED_TRACE(row.texts.name);
        EXPECT_EQ(texts.name, row.texts.name);
        EXPECT_EQ(texts.type, row.texts.type);
        EXPECT_EQ(texts.size, row.texts.size);
        EXPECT_EQ(texts.modified, row.texts.modified);
    }
}

TEST_F(FilePropertiesTest, BoxesReadExecuteWhereSpecialBitsStand)
{
    struct Row {
        const char* text;
        bool parsed;
        FilePermPage::Perms perms;
    };
    // The nine values are read, write and execute for owner, group and others in turn. Lower-case
    // s and t count as execute on, capital S and T as off: "rwSr-sr-T" gives owner 1 1 0, group 1
    // 0 1 and others 1 0 0. The last row has only eight characters and must be rejected.
    const Row rows[] = {
        {"rw-r--r--", true, {1, 1, 0, 1, 0, 0, 1, 0, 0}},
        {"rwsr-xr-x", true, {1, 1, 1, 1, 0, 1, 1, 0, 1}},
        {"rwSr-sr-T", true, {1, 1, 0, 1, 0, 1, 1, 0, 0}},
        {"rwxrwxrw", false, {}},
    };
    for (const Row& row : rows) {
        FilePermPage::Perms perms{};
        EXPECT_EQ(FilePermPage::ParsePerms(row.text, perms), row.parsed) << row.text;
        // After a rejected text nothing is expected of perms, so it is compared only on success.
        if (row.parsed) {
            EXPECT_EQ(perms, row.perms) << row.text;
        }
    }
    std::string text;
    FilePermPage::FormatPerms(text, {1, 1, 0, 1, 0, 1, 0, 0, 1});
    EXPECT_EQ(text, "rw-r-x--x");
}

TEST_F(FilePropertiesTest, GroupWriteOnOneFileSendsItsModeAndShowsBothPages)
{
    const int pages = RunSheet(
        {}, {{"a.txt", "-rw-r--r-- 1 o g 12 Jan  5 10:30 a.txt"}}, [](QDialog* window) {
            ui::SaveShot(window, "general");
            window->findChild<QTabWidget*>()->setCurrentIndex(1);
            // Ids 1009 to 1017 follow the order of the mode text: owner, group and others, each as
            // read, write, execute. The expected values below spell out rw-r--r--.
            const std::vector<bool> boxes{
                checked(window, 1009), checked(window, 1010), checked(window, 1011),
                checked(window, 1012), checked(window, 1013), checked(window, 1014),
                checked(window, 1015), checked(window, 1016), checked(window, 1017)};
            EXPECT_EQ(boxes, (std::vector<bool>{1, 1, 0, 1, 0, 0, 1, 0, 0}));
            // 1013 is group write, so 644 gains 020 and becomes the 664 expected in the queue.
            Click(window, 1013);
            ui::SaveShot(window, "permissions");
            Click(window, IDOK);
        });
    EXPECT_EQ(pages, 2);
    EXPECT_EQ(queue.sent, (std::vector<std::string>{"/pub 664 a.txt"}));
}

// Each item keeps its own bits, setuid and sticky among them; folders go first; items that
// show no mode (a site file's entry, a link) or whose names cannot be sent stay out.
TEST_F(FilePropertiesTest, EachItemGetsTheUsersChangesOnItsOwnMode)
{
    RunSheet(
        {{"src", "drwxr-xr-x 2 o g 512 Jan  5 10:30 src"},
         {"tmp", "drwxrwxrwt 2 o g 512 Jan  5 10:30 tmp"},
         {"docs", "lrwxrwxrwx 1 o g 9 Jan  5 10:30 docs -> /pub/docs"}},
        {{"a.txt", "-rw-r--r-- 1 o g 12 Jan  5 10:30 a.txt"},
         {"su", "-rwsr-xr-x 1 o g 12 Jan  5 10:30 su"},
         {"old.txt", std::nullopt},
         {"bad\rname", "-rw-r--r-- 1 o g 12 Jan  5 10:30 bad\rname"}},
        [](QDialog* window) {
            window->findChild<QTabWidget*>()->setCurrentIndex(1);
            // The first folder's boxes; group write on, others read off.
            EXPECT_FALSE(checked(window, 1013));
            // The boxes start from src, rwxr-xr-x, so the first click turns group write on and the
            // second turns read for others off.
            Click(window, 1013);
            Click(window, 1015);
            // The two items without permissions are the docs link and old.txt; the one name with a
            // line break is the file whose name holds a carriage return.
            const std::string note = text(window, kPermissionNote);
            EXPECT_NE(note.find("2 selected items show no UNIX permissions"), std::string::npos)
                << note;
            EXPECT_NE(note.find("1 name holds a line break"), std::string::npos) << note;
            ui::SaveShot(window, "permissions-note");
            Click(window, IDOK);
        });
    // Only the two clicked bits change, 020 on and 004 off, whatever else the item has: 755
    // becomes 771, 1777 becomes 1773 because group write was already on, 644 becomes 660 and 4755
    // becomes 4771. Copying the boxes to all items would have sent 771 for each of them.
    EXPECT_EQ(queue.sent, (std::vector<std::string>{"/pub 771 src/", "/pub 1773 tmp/",
                                                    "/pub 660 a.txt", "/pub 4771 su"}));
}

TEST_F(FilePropertiesTest, NothingIsSentWithoutAChangeOrOfferedWithoutAMode)
{
    const std::vector<Entry> file{{"a.txt", "-rw-r--r-- 1 o g 12 Jan  5 10:30 a.txt"}};
    // The Permissions page is brought up but no box is clicked, so merely looking at it must not
    // count as a change.
    RunSheet({}, file, [](QDialog* window) {
        window->findChild<QTabWidget*>()->setCurrentIndex(1);
        Click(window, IDOK);
    });
    EXPECT_TRUE(queue.sent.empty());

    // A site file's entry and a DOS line show no mode: the sheet has the General page only.
    const int pages = RunSheet(
        {}, {{"old.txt", std::nullopt}, {"b.txt", "01-05-24  10:30AM  4096 b.txt"}},
        [](QDialog* window) { Click(window, IDOK); });
    EXPECT_EQ(pages, 1);
}

TEST_F(FilePropertiesTest, ChangesTheSessionCannotTakeAreSaidAloud)
{
    queue.accept = false;
    // The expected box is registered before the sheet runs, since it appears while OK is being
    // handled. The number counts files, not clicks: one click on owner execute changes the mode of
    // both files from 644 to 744.
    boxes.Expect("2 permission changes could not be sent", ui::IDOK);
    RunSheet({},
             {{"a.txt", "-rw-r--r-- 1 o g 12 Jan  5 10:30 a.txt"},
              {"b.txt", "-rw-r--r-- 1 o g 12 Jan  5 10:30 b.txt"}},
             [](QDialog* window) {
                 window->findChild<QTabWidget*>()->setCurrentIndex(1);
                 Click(window, 1011);
                 Click(window, IDOK);
             });
    EXPECT_TRUE(boxes.AllUsed());
}

}  // namespace
}  // namespace zl::browser
