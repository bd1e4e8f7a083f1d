// The file entries of a folder: kept with their texts, in order, across many blocks.

#include "browser/listing/file_entry_list.h"

#include <gtest/gtest.h>

#include <span>
#include <string>
#include <utility>

namespace zl::browser {
namespace {

// The number appears both as the size and in the name, so an entry that is lost or out of place
// shows up: LineOf(7) ends in "7 Jan  5 10:30 file_7".
std::string LineOf(std::size_t i)
{
    return "-rw-r--r-- 1 u g " + std::to_string(i) + " Jan  5 10:30 file_" + std::to_string(i);
}

TEST(FileEntryList, EntriesKeepTheirTextsAndOrderAcrossBlocks)
{
    // Enough entries for several blocks, with one longer than any block among them.
    constexpr std::size_t kCount = 60'000;
    constexpr std::size_t kLong = 30'000;
    const std::string longLine = "-rw-r--r-- 1 u g 9 Jan  5 10:30 " + std::string(20'000, 'x');
    FileEntryList list;
    for (std::size_t i = 0; i < kCount; ++i) {
        const std::string line = i == kLong ? longLine : LineOf(i);
        const std::string_view view = line;
        // The name is what follows the last space, which works because no name made here contains
        // one.
        const std::size_t nameBegin = view.rfind(' ') + 1;
        const std::string sizeText = std::to_string(i) + "KB";
        // The date has 12 characters and one space after it, so it starts 13 before the name. All
        // the views point into line, which dies at the end of each round, so the later checks pass
        // only if the list keeps its own copies.
        const FileEntry& entry = list.Append(
            view, view.substr(nameBegin), view.substr(nameBegin - 13, 12), std::int64_t(i),
            [&](std::span<char, FileEntryList::kSizeTextRoom> room) {
                // The callback writes the size text into the room it is given and returns the
                // length; copy() stops at the end of the room.
                return sizeText.copy(room.data(), room.size());
            });
        ASSERT_EQ(entry.Size(), std::int64_t(i));
    }
    ASSERT_EQ(list.size(), kCount);
    std::size_t i = 0;
    for (const FileEntry& entry : list) {
        if (i == kLong) {
            // A line longer than an entry keeps is cut; its name is cut with it.
            EXPECT_EQ(entry.RawLine()->size(), FileEntryList::kMaxText);
            // The text before the name is 32 characters long, so the name keeps what is left of
            // kMaxText after those.
            EXPECT_EQ(entry.Name(), std::string(FileEntryList::kMaxText - 32, 'x'));
        } else {
            ASSERT_EQ(entry.RawLine(), LineOf(i)) << i;
            EXPECT_EQ(entry.Name(), "file_" + std::to_string(i));
            EXPECT_EQ(entry.DateText(), "Jan  5 10:30");
        }
        EXPECT_EQ(entry.SizeText(), std::to_string(i) + "KB");
        ++i;
    }
    EXPECT_EQ(i, kCount);
}

TEST(FileEntryList, RestoredEntriesHaveNoLine)
{
    FileEntryList list;
    list.AppendRestored("a.txt", "1KB", "1/5/24 10:30 AM");
    list.AppendRestored("b.txt", "", "");
    auto it = list.begin();
    EXPECT_EQ(it->Name(), "a.txt");
    EXPECT_EQ(it->SizeText(), "1KB");
    EXPECT_EQ(it->DateText(), "1/5/24 10:30 AM");
    // A missing line is nullopt, which differs from a line that is empty.
    EXPECT_EQ(it->RawLine(), std::nullopt);
    ++it;
    EXPECT_EQ(it->Name(), "b.txt");
    EXPECT_EQ(it->SizeText(), "");
    ++it;
    EXPECT_EQ(it, list.end());
}

TEST(FileEntryList, MovedFromAndClearedListsAreEmpty)
{
    FileEntryList list;
    list.AppendRestored("a.txt", "1KB", "");
    FileEntryList moved = std::move(list);
    EXPECT_TRUE(list.empty());  // NOLINT(bugprone-use-after-move): a moved-from list is empty
    EXPECT_EQ(list.begin(), list.end());
    EXPECT_EQ(moved.size(), 1u);
    moved.clear();
    EXPECT_EQ(moved.begin(), moved.end());
    // A cleared list must still take new entries, and the first of them must be what begin()
    // gives.
    moved.AppendRestored("b.txt", "", "");
    EXPECT_EQ(moved.begin()->Name(), "b.txt");
}

}  // namespace
}  // namespace zl::browser
