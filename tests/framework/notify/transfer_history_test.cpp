// The end of a transfer in the summary window, and downloads opened with their program.

#include "framework/notify/download_launch.h"
#include "framework/notify/summary_wnd.h"
#include "framework/notify/transfer_notify.h"
#include "framework/registry/registry_key.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/docview/frame_wnd.h"
#include "tests/framework/olebase/doc_fixture.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace zl::fw {
namespace {

// Stands in for the desktop's programs: records the files it is asked to open.
class OpenedFiles : public QObject {
    Q_OBJECT
public:
    // Qt calls the handler by its method name, so Open has to stay invokable, keep this name and
    // take a single QUrl. The class therefore needs Q_OBJECT, and with it the moc file included at
    // the end.
    OpenedFiles() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "Open"); }
    ~OpenedFiles() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    Q_INVOKABLE void Open(const QUrl& url) { files.push_back(url.toLocalFile().toStdString()); }
    std::vector<std::string> files;
};

// Sets up an application with one document and its frame, with the transfer history switched on.
// Tests that launch files set AutoLaunchDownload themselves.
class TransferHistoryTest : public testing::Test {
protected:
    void SetUp() override
    {
        test::qtApp();
        ASSERT_TRUE(folder.isValid());
        doc = app.NewDocument([] { return new ui::CFrameWnd; });
        ASSERT_NE(doc, nullptr);
        frame = doc->GetFrames().at(0);
        app.SetMainWnd(frame);
        frame->show();
        General().SetDWORD("DisplayTransferHistory", 1);
        // No sound and no window tricks: these tests are about the summary and the launch.
        for (const char* flag :
             {"NotifyAfterEach", "NotifyPlaySound", "NotifyRestoreApp", "NotifyFlashIcon"})
            General().SetDWORD(flag, 0);
    }
    // The frame is deleted here, while app, a member that outlives TearDown, still exists.
    void TearDown() override { delete frame; }

    static CRegistryKey General() { return {reg::HKEY_CURRENT_USER, CRegistryKey::General}; }
    std::string File(const char* name, const QByteArray& contents,
                     QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner)
    {
        const QString path = folder.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(contents);
        file.close();
        // Permissions are set explicitly after writing, so a file is executable only when a test
        // asks for it.
        file.setPermissions(permissions);
        return path.toStdString();
    }

    SiteApp app;
    QTemporaryDir folder;
    SiteDoc* doc = nullptr;
    ui::CFrameWnd* frame = nullptr;
};

TEST_F(TransferHistoryTest, FinishedFilesGoToTheDocumentsOneSummary)
{
    // A completed and a failed transfer both end up in the same window, which belongs to the
    // document.
    OnTransferComplete(File("a.txt", "a"), true, true);
    OnTransferFailed(File("b.txt", "b"), true);
    ASSERT_NE(doc->m_pSummaryWnd, nullptr);
    EXPECT_EQ(doc->m_pSummaryWnd->List().GetItemCount(), 2);
    EXPECT_TRUE(doc->m_pSummaryWnd->isVisible());

    // Closed by the user, it is made again for the next file.
    doc->m_pSummaryWnd->close();
    // Closing only schedules the deletion. No event loop is running here, so the deferred delete
    // has to be sent by hand before the document's pointer becomes null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(doc->m_pSummaryWnd, nullptr);
    ShowTransferHistory(File("c.txt", "c"));
    ASSERT_NE(doc->m_pSummaryWnd, nullptr);
    // The new window starts empty and holds c.txt alone; the two earlier rows went with the old
    // one.
    EXPECT_EQ(doc->m_pSummaryWnd->List().GetItemCount(), 1);

    // With the setting off, d.txt is not added, but the open window and its row stay.
    General().SetDWORD("DisplayTransferHistory", 0);
    ShowTransferHistory(File("d.txt", "d"));
    EXPECT_EQ(doc->m_pSummaryWnd->List().GetItemCount(), 1);
}

struct LaunchRow {
    const char* name;
    const char* file;
    const char* contents;
    bool executable;
    // Whether the file counts as a plain document, which may be opened without asking.
    bool document;
};

void PrintTo(const LaunchRow& row, std::ostream* out)
{
    *out << row.name;
}

class DocumentsOnly : public TransferHistoryTest, public testing::WithParamInterface<LaunchRow> {};

TEST_P(DocumentsOnly, ProgramsAndScriptsAreNeverOpenedUnasked)
{
    const LaunchRow& row = GetParam();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (row.executable)
        permissions |= QFile::ExeOwner;
    const std::string path = File(row.file, row.contents, permissions);
    EXPECT_EQ(IsPlainDocument(path), row.document);

    General().SetDWORD("AutoLaunchDownload", 1);
    OpenedFiles opened;
    test::FakeMessageBoxes boxes;
    // Anything else brings up one question, answered No here, so nothing may be opened. A document
    // must open with no question at all.
    if (!row.document)
        boxes.Expect("may be a program or a script", ui::IDNO);
    OnTransferComplete(path, true, true);
    EXPECT_TRUE(boxes.AllUsed());
    EXPECT_EQ(opened.files.size(), row.document ? 1u : 0u);
}

// Name, content and permissions can each rule a file out. report.pdf fails on its ELF header
// despite its name, setup.sh fails without any execute bit, and notes2.txt holds plain words but
// fails on that bit alone. The ELF text is split after "\x7f" because a hex escape takes in as
// many hex digits as follow, and E is one.
INSTANTIATE_TEST_SUITE_P(
    Downloads, DocumentsOnly,
    testing::Values(LaunchRow{"Text", "notes.txt", "plain words\n", false, true},
                    LaunchRow{"Pdf", "paper.pdf", "%PDF-1.4\n", false, true},
                    LaunchRow{"ShellScript", "setup.sh", "#!/bin/sh\necho hi\n", false, false},
                    LaunchRow{"ElfUnderADocumentsName", "report.pdf",
                              "\x7f"
                              "ELF\x02\x01\x01",
                              false, false},
                    LaunchRow{"DesktopEntry", "tool.desktop", "[Desktop Entry]\nExec=x\n", false,
                              false},
                    LaunchRow{"JavaArchive", "app.jar", "PK\x03\x04", false, false},
                    LaunchRow{"MarkedExecutable", "notes2.txt", "words\n", true, false}),
    [](const testing::TestParamInfo<LaunchRow>& info) { return std::string(info.param.name); });

TEST_F(TransferHistoryTest, AProgramOpensWhenTheUserSaysSoAndUploadsNever)
{
    General().SetDWORD("AutoLaunchDownload", 1);
    OpenedFiles opened;
    test::FakeMessageBoxes boxes;
    const std::string script = File("setup.sh", "#!/bin/sh\n");
    // The same kind of question, this time answered Yes, opens the script.
    boxes.Expect("setup.sh", ui::IDYES);
    OnTransferComplete(script, true, true);
    EXPECT_EQ(opened.files, std::vector<std::string>{script});

    // False marks an upload, which is not opened although the setting is still on. The download
    // after it stays closed because the setting is off by then, so the count remains 1.
    OnTransferComplete(File("sent.txt", "x"), false, true);
    General().SetDWORD("AutoLaunchDownload", 0);
    OnTransferComplete(File("kept.txt", "x"), true, true);
    EXPECT_EQ(opened.files.size(), 1u);
    EXPECT_TRUE(boxes.AllUsed());
}

}  // namespace
}  // namespace zl::fw

#include "transfer_history_test.moc"
