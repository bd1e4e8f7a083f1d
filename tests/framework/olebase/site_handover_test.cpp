// Save To Wayfile and Send. The program's strings (the site template among them) are the ones
// the document base's tests register in this test program.

#include "framework/handover/site_handover.h"

#include "framework/registry/registry_key.h"
#include "platform/app/temp_file_name.h"
#include "platform/archive/archive.h"
#include "platform/broadcast/window_broadcast.h"
#include "platform/mail/mail_provider.h"
#include "platform/storage/compound_file.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/command_ids.h"
#include "platform/ui/docview/frame_wnd.h"
#include "tests/framework/olebase/doc_fixture.h"
#include "tests/platform/file_size_limit.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace zl::fw {
namespace {

using Bytes = std::vector<std::uint8_t>;

const CLSID kSiteClass = *CLSIDFromString("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}");

// Becomes the program's broadcaster while it lives and puts the former one back at the end, so
// nested ones must end in reverse order.
class RecordingBroadcaster : public MessageBroadcaster {
public:
    RecordingBroadcaster() : m_previous(setMessageBroadcaster(this)) {}
    ~RecordingBroadcaster() override { setMessageBroadcaster(m_previous); }
    void Broadcast(const std::string& name) override { names.push_back(name); }
    std::vector<std::string> names;

private:
    // Declared after names on purpose of order: members are built in this sequence, so the list
    // exists by the time the setter makes this object reachable.
    MessageBroadcaster* m_previous;
};

// Reads the attachment while the message is handed over, as the mail program would.
class AttachmentReader : public MailProvider {
public:
    // Installs itself as the mail provider and keeps the former one for the destructor to restore.
    AttachmentReader() : m_previous(setMailProvider(this)) {}
    ~AttachmentReader() override { setMailProvider(m_previous); }
    bool Available() override { return true; }
    MailResult LogOn() override { return MailResult::Success; }
    void LogOff() override {}
    MailResult Send(const MailMessage& message) override
    {
        // Recorded for a failing result too, so a test can look up the path of a message that was
        // refused.
        sent.push_back(message);
        // Has to be read during the call: after a failed send the file is deleted, and a later
        // read would find nothing.
        if (!message.attachments.empty())
            attachment = ReadCompoundFile(message.attachments[0].path);
        return result;
    }
    MailResult result = MailResult::Success;
    std::vector<MailMessage> sent;
    std::optional<CompoundFile> attachment;

private:
    MailProvider* m_previous;
};

// A file that cannot be opened gives the same empty result as an empty file, so callers compare
// content or check existence separately.
Bytes FileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    return Bytes(data.begin(), data.end());
}

// Builds the archive's short form, one length byte and then the text. It holds for fewer than 255
// bytes, since 0xFF as the first byte announces a longer length; the longest text used here has
// 38.
Bytes ArchiveString(std::string_view text)
{
    Bytes bytes(1 + text.size());
    bytes[0] = std::uint8_t(text.size());
    std::copy(text.begin(), text.end(), bytes.begin() + 1);
    return bytes;
}

Bytes Concat(std::initializer_list<Bytes> parts)
{
    Bytes all;
    for (const Bytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Runs a real event loop, so timers and posted events are handled during the wait; a plain sleep
// would hold them up.
void RunEventLoopFor(int milliseconds)
{
    QEventLoop loop;
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    loop.exec();
}

class SiteHandoverTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        ASSERT_TRUE(folder.isValid());
        doc = app.NewDocument([] { return new ui::CFrameWnd; });
        ASSERT_NE(doc, nullptr);
        frame = doc->GetFrames().at(0);
        doc->SetStorageClassId(kSiteClass);
        doc->name = "Example site";
        doc->url = "ftp://ftp.example.org/pub/";
        // Sends the Wayfile copies into the temporary folder, where the tests can list them and
        // which is removed with the fixture.
        CRegistryKey(reg::HKEY_CURRENT_USER, CRegistryKey::General)
            .SetString("IncomingPath", folder.path().toStdString());
    }
    void TearDown() override
    {
        // The note's second passes, and the wait cursor goes with it.
        RunEventLoopFor(1100);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        delete frame;
    }
    // Lists files only, so a subfolder such as "Sites" does not show.
    [[nodiscard]] QStringList FolderEntries() const
    {
        return QDir(folder.path()).entryList(QDir::Files);
    }

    SiteApp app;
    QTemporaryDir folder;
    SiteDoc* doc = nullptr;
    ui::CFrameWnd* frame = nullptr;
    RecordingBroadcaster broadcasts;
};

TEST_F(SiteHandoverTest, WayfileCopyAndDescriptorWithOneBroadcastPerSave)
{
    doc->OnFileSaveToWayfile();
    const std::string copy = doc->GetPathName();
    const QString copyName = QString::fromStdString(copy).section('/', -1);
    // The prefix "afx", one to four upper-case hex digits and ".TMP"; the number differs from run
    // to run, so only the pattern can be checked.
    EXPECT_TRUE(QRegularExpression("^afx[0-9A-F]{1,4}\\.TMP$").match(copyName).hasMatch()) << copy;
    EXPECT_EQ(QString::fromStdString(copy).section('/', 0, -2), folder.path());
    struct stat info {};
    ASSERT_EQ(::stat(copy.c_str(), &info), 0);
    // The mask leaves the permission bits: the owner may read and write, group and others nothing.
    EXPECT_EQ(info.st_mode & 0777, 0600u);

    const std::optional<CompoundFile> saved = ReadCompoundFile(copy);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->classId, kSiteClass);
    // The descriptor lies beside the copy under the copy's full name plus ".wfd". It holds four
    // strings: class id, URL, and the name twice, because SiteDoc's description is its name.
    const Bytes descriptor = FileBytes(copy + ".wfd");
    EXPECT_EQ(descriptor, Concat({ArchiveString("{0A1B2C3D-4E5F-6071-8293-A4B5C6D7E8F9}"),
                                  ArchiveString("ftp://ftp.example.org/pub/"),
                                  ArchiveString("Example site"), ArchiveString("Example site")}));
    // Two files are written, but the message goes out once.
    EXPECT_EQ(broadcasts.names, std::vector<std::string>{"ZephlineWayfileSiteSaved"});
    EXPECT_EQ(doc->GetTitle(), "Example site in Wayfile");

    // Saving the copy again tells the Wayfile again; a save elsewhere does not.
    doc->url = "ftp://ftp.example.org/incoming/";
    // Writes to the document's current path, which is still the Wayfile copy, so the descriptor is
    // renewed as well.
    ASSERT_TRUE(doc->DoFileSave());
    // The class id is 38 characters behind one length byte, so index 39 holds the URL's length:
    // the new URL has 31 characters, the old one 26.
    EXPECT_EQ(broadcasts.names.size(), 2u);
    // The URL follows the class id's 39 bytes.
    EXPECT_EQ(FileBytes(copy + ".wfd")[39], std::uint8_t(31));
    const QString elsewhere = folder.filePath("Sites/site.ftp");
    ASSERT_TRUE(QDir(folder.path()).mkpath("Sites"));
    // The path no longer matches the copy, so there is neither a descriptor nor a message, and the
    // title names the new folder.
    ASSERT_TRUE(doc->DoSave(elsewhere.toStdString(), true));
    EXPECT_EQ(broadcasts.names.size(), 2u);
    EXPECT_FALSE(QFile::exists(elsewhere + ".wfd"));
    EXPECT_EQ(doc->GetTitle(), "Example site in Sites");
}

TEST_F(SiteHandoverTest, AFailedWayfileSaveLeavesNoFileAndNoBroadcast)
{
    test::FakeMessageBoxes boxes;
    boxes.Expect("Failed to save document.", ui::IDOK);
    {
        // The limit ends with this block, so only the save itself runs into it.
        test::FileSizeLimit limit(16);
        doc->OnFileSaveToWayfile();
    }
    EXPECT_TRUE(boxes.AllUsed());
    // The temporary name is reserved by creating an empty file, so a failed save has to delete
    // that one as well.
    EXPECT_EQ(FolderEntries(), QStringList());
    EXPECT_TRUE(broadcasts.names.empty());
    EXPECT_EQ(doc->GetPathName(), "");

    // A folder that cannot hold the copy is reported before anything is saved.
    CRegistryKey(reg::HKEY_CURRENT_USER, CRegistryKey::General)
        .SetString("IncomingPath", folder.filePath("missing").toStdString());
    boxes.Expect("cannot be saved to the Wayfile", ui::IDOK);
    doc->OnFileSaveToWayfile();
    EXPECT_TRUE(boxes.AllUsed());
    // The path must stay empty, or a later Save would write to a file that was never made.
    EXPECT_EQ(doc->GetPathName(), "");
}

TEST_F(SiteHandoverTest, SendAttachesTheLinkOnlyAndRemovesAFailedOnesFile)
{
    // Temporary files that follow TMPDIR now land in the fixture's folder and disappear with it.
    qputenv("TMPDIR", folder.path().toUtf8());
    AttachmentReader mail;
    doc->OnFileSendMail();
    ASSERT_EQ(mail.sent.size(), 1u);
    // Valid only until the next send, whose push_back may move the elements; the second half
    // therefore indexes mail.sent again.
    const MailMessage& message = mail.sent[0];
    EXPECT_EQ(message.subject, "Example site");
    EXPECT_EQ(message.noteText, "ftp://ftp.example.org/pub/\n\n");
    ASSERT_EQ(message.attachments.size(), 1u);
    EXPECT_EQ(message.attachments[0].displayName, "Site.FTP");
    ASSERT_TRUE(mail.attachment.has_value());
    EXPECT_EQ(mail.attachment->classId, kSiteClass);
    // The flag is 1 in its four-byte form, low byte first, followed by the usual three strings.
    EXPECT_EQ(mail.attachment->contents,
              Concat({Bytes{1, 0, 0, 0}, ArchiveString("ftp://ftp.example.org/pub/"),
                      ArchiveString("Example site"), ArchiveString("Example site")}));
    // Read back as a site file, it is a link and nothing else.
    SiteDoc opened;
    CArchive ar(CArchive::load, mail.attachment->contents);
    // SiteDoc copies the loaded strings into its own members, which is why url can be compared
    // directly.
    opened.Serialize(ar);
    EXPECT_EQ(opened.m_bLinkOnly, 1);
    EXPECT_EQ(opened.url, "ftp://ftp.example.org/pub/");
    // The mail program attaches the file under its own name: that is the name shown, in a
    // folder of the user's alone. It reads it later: it stays for now.
    const QFileInfo file(QString::fromStdString(message.attachments[0].path));
    EXPECT_EQ(file.fileName(), "Site.FTP");
    EXPECT_TRUE(file.exists());
    EXPECT_EQ(QFile::permissions(file.absolutePath()) & (QFile::ReadGroup | QFile::ReadOther),
              QFile::Permissions());

    test::FakeMessageBoxes boxes;
    boxes.Expect("Unable to send mail message.", ui::IDOK);
    mail.result = MailResult::Failure;
    doc->OnFileSendMail();
    EXPECT_TRUE(boxes.AllUsed());
    ASSERT_EQ(mail.sent.size(), 2u);
    const QFileInfo failed(QString::fromStdString(mail.sent[1].attachments[0].path));
    // After a failure nobody will read the file, so it goes at once, together with the folder made
    // for it.
    EXPECT_FALSE(failed.exists());
    EXPECT_FALSE(QFileInfo::exists(failed.absolutePath()));
}

TEST_F(SiteHandoverTest, SendIsDisabledForASiteWithoutAName)
{
    AttachmentReader mail;
    // Only Enable matters here; the other overrides do nothing. Starting from false, the first
    // check can pass only if the handler called Enable(true), and the same object then has to be
    // switched off again.
    struct Recorded : ui::CmdUI {
        Recorded() : CmdUI(ui::ID_FILE_SEND_MAIL) {}
        void Enable(bool on) override { enabled = on; }
        void SetCheck(int) override {}
        void SetRadio(bool) override {}
        void SetText(std::string_view) override {}
        bool enabled = false;
    } ui;
    doc->OnUpdateFileSendMail(ui);
    EXPECT_TRUE(ui.enabled);
    doc->name.clear();
    doc->OnUpdateFileSendMail(ui);
    EXPECT_FALSE(ui.enabled);
}

TEST(TempFileName, ExclusiveOwnerOnlyAndUnique)
{
    QTemporaryDir folder;
    const std::string prefix = folder.path().toStdString() + "/";
    std::string first;
    std::string second;
    // The call creates the file and does not just pick a name, so the second call finds the first
    // name taken. The prefix is a folder with its closing slash.
    ASSERT_TRUE(GetTempFileName(prefix, "afx", &first));
    ASSERT_TRUE(GetTempFileName(prefix, "afx", &second));
    EXPECT_NE(first, second);
    struct stat info {};
    ASSERT_EQ(::stat(first.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_EQ(info.st_size, 0);
    std::string error;
    // A folder that does not exist makes the call fail, and the message has to name the path so
    // that the user can tell which one.
    EXPECT_FALSE(GetTempFileName(prefix + "missing/", "afx", &first, &error));
    EXPECT_NE(error.find("missing"), std::string::npos);
}

}  // namespace
}  // namespace zl::fw
