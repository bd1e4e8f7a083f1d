/*
 * Checks how a remote name becomes a local path for a download, and how open and save dialogs are
 * filled in and read back. The download tests share a fixture that points the DownloadPath setting
 * to a temporary folder and turns the overwrite question on. Dialogs and message boxes are fakes:
 * a test queues the answers first, makes the call, then looks at the recorded requests and the
 * strings passed by pointer, which carry both input and result.
 */
#include "framework/filedialogs/download_file_name.h"
#include "framework/filedialogs/open_file_prompts.h"
#include "framework/localfiles/file_filter.h"
#include "framework/localfiles/local_file_name.h"
#include "framework/registry/registry_key.h"
#include "platform/ui/controls/win_codes.h"
#include "tests/platform/ui/fakes/ui_fakes.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace {

using namespace zl::fw;
using zl::ui::FileDialogRequest;
using zl::ui::FileDialogResult;

// In the cleaning test expected is the whole result; in the download test it is the name inside
// the download folder.
struct CleanRow {
    std::string given;
    std::string expected;
};

TEST(CleanFileNameTest, RemovesWhatCannotStandInOneNameAndKeepsLettersWhole)
{
    // Two literals are split because a hex escape takes every hex digit that follows: "\x7Fc"
    // would be read as one character, and so would "\x85e". Spaces are removed too, which leaves
    // the second row empty, while ".." passes through unchanged.
    const CleanRow rows[] = {
        {"my file#1.txt", "myfile1.txt"},
        {" *?\"'#%;/\\:", ""},
        {"caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC.txt", "caf\xC3\xA9\xE6\x97\xA5\xE6\x9C\xAC.txt"},
        {"a\tb\x7F"
         "c\r\n",
         "abc"},
        // Bytes that are no UTF-8, a lone lead byte at the end, an overlong '/', a C1 control.
        {"x\xFFy\xC0\xAFz\xC2\x85"
         "end\xE6",
         "xyzend"},
        {"..", ".."},
    };
    for (const CleanRow& row : rows) {
        std::string name = row.given;
        CleanFileName(name);
        EXPECT_EQ(name, row.expected) << row.given;
    }
}

TEST(FileFilterTest, TypesInOrderThenAllFiles)
{
    struct Row {
        std::string extensions, typeNames, filter, defaultExtension;
    };
    // Extensions are lower-cased and the first becomes the default. The second row has two
    // extensions but one type name, so the second entry keeps an empty name and reads " (*.doc)".
    // Without extensions the type name is not used at all.
    const Row rows[] = {
        {"ftp", "FTP Site", "FTP Site (*.ftp)|*.ftp|All Files (*.*)|*.*||", "ftp"},
        {"TXT|Doc", "Text", "Text (*.txt)|*.txt| (*.doc)|*.doc|All Files (*.*)|*.*||", "txt"},
        {"", "Ignored", "All Files (*.*)|*.*||", ""},
    };
    for (const Row& row : rows) {
        // Both start with text so that an output left untouched fails, which matters for the empty
        // default in the last row.
        std::string filter = "old";
        std::string defaultExtension = "old";
        BuildFilter(row.extensions, row.typeNames, &filter, &defaultExtension);
        EXPECT_EQ(filter, row.filter);
        EXPECT_EQ(defaultExtension, row.defaultExtension);
    }
    // The separator is a forward slash. An empty folder gets one as well, and a folder that
    // already ends in one does not get a second.
    EXPECT_EQ(AddBackslash("", "x"), "/x");
    EXPECT_EQ(AddBackslash("/tmp", "x"), "/tmp/x");
    EXPECT_EQ(AddBackslash("/tmp/", "x"), "/tmp/x");
}

class DownloadNameTest : public testing::Test {
protected:
    // Written again for each test because some tests change these values: one points the folder to
    // a missing path, another turns the confirmation off.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        m_folder = m_dir.path().toStdString();
        General().SetString("DownloadPath", m_folder);
        General().SetDWORD("ConfirmFileOverwrite", 1);
    }

    static CRegistryKey General() { return {zl::reg::HKEY_CURRENT_USER, CRegistryKey::General}; }
    std::string In(const std::string& name) const { return m_folder + "/" + name; }
    // An empty file is enough to bring up the replace question. A failed ASSERT here returns from
    // this helper only; the calling test goes on.
    void Touch(const std::string& name) const
    {
        QFile file(QString::fromStdString(In(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    // A confirmed dialog with one path; a default-made result, {}, serves as a cancelled one.
    static FileDialogResult Chosen(const std::string& path) { return {true, {path}, 1}; }

    QTemporaryDir m_dir;
    std::string m_folder;
    zl::test::FakeFileDialogs dialogs;
    zl::test::FakeMessageBoxes boxes;
};

TEST_F(DownloadNameTest, WithoutPromptTheNameGoesIntoTheDownloadFolder)
{
    // The part before the last slash or backslash has to go before the cleaning. Cleaning alone
    // deletes separators and would turn "a/b" into "ab" instead of "b".
    const CleanRow rows[] = {
        {"my file#1.txt", "myfile1.txt"},
        {"../x", "x"},
        {"a/b", "b"},
        {"..\\..\\c d", "cd"},
    };
    for (const CleanRow& row : rows) {
        std::string name = row.given;
        EXPECT_TRUE(GetDownloadFileName(false, &name, "", "", "", nullptr)) << row.given;
        EXPECT_EQ(name, In(row.expected));
    }
    // A name without an extension gets the default one, in lower case: "notes" with "TXT" becomes
    // "notes.txt".
    std::string withType = "notes";
    EXPECT_TRUE(GetDownloadFileName(false, &withType, "", "TXT", "Text", nullptr));
    EXPECT_EQ(withType, In("notes.txt"));
    EXPECT_TRUE(dialogs.requests.empty());
}

TEST_F(DownloadNameTest, NoUsableNameOpensSaveAsEvenWithoutPrompt)
{
    // Three ways to have no name: "# ;:" is empty once cleaned, ".." stands for a folder, and
    // "pub/" has nothing after its slash.
    for (const char* remote : {"# ;:", "..", "pub/"}) {
        dialogs.Expect(Chosen(In("chosen")));
        std::string name = remote;
        EXPECT_TRUE(GetDownloadFileName(false, &name, "Save", "", "", nullptr)) << remote;
        EXPECT_EQ(name, In("chosen"));
        ASSERT_FALSE(dialogs.requests.empty());
        const FileDialogRequest& request = dialogs.requests.back();
        EXPECT_EQ(request.kind, FileDialogRequest::Kind::SaveAs);
        EXPECT_EQ(request.fileName, "");
        EXPECT_EQ(request.initialFolder, m_folder);
        EXPECT_EQ(request.title, "Save");
        // The dialog must not ask about replacing, since GetDownloadFileName does so with its own
        // message box and the user would be asked twice.
        EXPECT_FALSE(request.overwritePrompt);
    }
}

TEST_F(DownloadNameTest, PromptCancelledGivesTheCleanedName)
{
    dialogs.Expect({});
    std::string name = "dir/my file.txt";
    EXPECT_FALSE(GetDownloadFileName(true, &name, "", "", "", nullptr));
    // Cancelling still rewrites the name: "dir/" and the space are gone, but no folder is put in
    // front.
    EXPECT_EQ(name, "myfile.txt");
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].fileName, "myfile.txt");
    EXPECT_EQ(dialogs.requests[0].filter, "All Files (*.*)|*.*||");
}

TEST_F(DownloadNameTest, ReplacingAnExistingFileIsAskedEachTime)
{
    Touch("a.txt");
    Touch("b.txt");
    // No: the Save As dialog; its choice exists too and is asked again; Yes takes it.
    boxes.Expect(In("a.txt") + "\nThis file already exists.\n\nReplace existing file?",
                 zl::ui::IDNO);
    dialogs.Expect(Chosen(In("b.txt")));
    boxes.Expect(In("b.txt") + "\nThis file already exists.", zl::ui::IDYES);
    std::string name = "a.txt";
    EXPECT_TRUE(GetDownloadFileName(false, &name, "Get", "", "", nullptr));
    EXPECT_EQ(name, In("b.txt"));
    ASSERT_EQ(boxes.shown.size(), 2u);
    EXPECT_EQ(boxes.shown[0].caption, "Get");
    EXPECT_EQ(boxes.shown[0].type,
              zl::ui::MB_YESNO | zl::ui::MB_ICONEXCLAMATION | zl::ui::MB_DEFBUTTON2);
    // The dialog starts with the bare name that was refused, not with its full path.
    EXPECT_EQ(dialogs.requests.at(0).fileName, "a.txt");

    // Refused, then the dialog cancelled: nothing chosen.
    boxes.Expect("a.txt", zl::ui::IDNO);
    dialogs.Expect({});
    // Set again because the first call replaced it with the full path of b.txt.
    name = "a.txt";
    EXPECT_FALSE(GetDownloadFileName(false, &name, "", "", "", nullptr));

    General().SetDWORD("ConfirmFileOverwrite", 0);
    name = "a.txt";
    EXPECT_TRUE(GetDownloadFileName(false, &name, "", "", "", nullptr));
    EXPECT_EQ(name, In("a.txt"));
    // Two boxes from the first call and one from the second; with the setting at 0 the existing
    // a.txt is taken without a fourth.
    EXPECT_EQ(boxes.shown.size(), 3u);
}

TEST_F(DownloadNameTest, AMissingDownloadFolderFallsBackToTheUsersOne)
{
    const std::string own =
        QStandardPaths::writableLocation(QStandardPaths::DownloadLocation).toStdString();
    for (const std::string& folder : {std::string(), m_folder + "/gone"}) {
        General().SetString("DownloadPath", folder);
        std::string name = "f";
        EXPECT_TRUE(GetDownloadFileName(false, &name, "", "", "", nullptr));
        // Qt returns an empty string when it cannot determine the location; the home folder is
        // expected then.
        EXPECT_EQ(name, (own.empty() ? QDir::homePath().toStdString() : own) + "/f");
        // Joining the name to an empty folder would give "/f", a file in the root directory.
        EXPECT_NE(name, "/f");
    }
}

TEST(OpenPromptsTest, NamesAndFolderOfTheChoice)
{
    zl::test::FakeFileDialogs dialogs;
    std::string names = "old";
    std::string folder = "old";
    dialogs.Expect({true, {"/data/in/a.txt"}, 1});
    EXPECT_TRUE(PromptOpenFiles(&names, &folder, "Select files for sending", "", "", nullptr));
    // Each name is followed by a bar, a single one as well.
    EXPECT_EQ(names, "a.txt|");
    EXPECT_EQ(folder, "/data/in");
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_TRUE(dialogs.requests[0].multiple);
    EXPECT_EQ(dialogs.requests[0].kind, FileDialogRequest::Kind::Open);
    EXPECT_EQ(dialogs.requests[0].title, "Select files for sending");

    // The folder is that of the first file. "/sub/c" lies elsewhere and is left out, because a
    // bare "c" next to the folder "/" would name a different file.
    dialogs.Expect({true, {"/a", "/b", "/sub/c"}, 1});
    EXPECT_TRUE(PromptOpenFiles(&names, &folder, "", "", "", nullptr));
    EXPECT_EQ(names, "a|b|");
    EXPECT_EQ(folder, "/");

    dialogs.Expect({});
    // Cancelling clears both outputs, unlike PromptOpenFile below, which keeps the path it was
    // given.
    EXPECT_FALSE(PromptOpenFiles(&names, &folder, "", "", "", nullptr));
    EXPECT_EQ(names, "");
    EXPECT_EQ(folder, "");

    // The path goes both ways: it fills the dialog's name field and receives the choice.
    std::string path = "start.ftp";
    dialogs.Expect({true, {"/sites/x.ftp"}, 1});
    EXPECT_TRUE(PromptOpenFile(&path, "Open", "ftp", "FTP Site", nullptr));
    EXPECT_EQ(path, "/sites/x.ftp");
    EXPECT_EQ(dialogs.requests.back().fileName, "start.ftp");
    EXPECT_EQ(dialogs.requests.back().defaultExtension, "ftp");
    EXPECT_FALSE(dialogs.requests.back().multiple);
    dialogs.Expect({});
    EXPECT_FALSE(PromptOpenFile(&path, "Open", "", "", nullptr));
    EXPECT_EQ(path, "/sites/x.ftp");
}

}  // namespace
