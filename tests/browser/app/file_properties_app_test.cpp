// The File Properties command's sheet on a real server: the Permissions page's changes go to
// vsftpd as one SITE CHMOD per item, folders first, each item keeps its own other bits on
// disk, and the cached listing shows a new mode only where the server took it.

#include "browser/app/view_base.h"
#include "browser/listing/unix_mode.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "browser/ui/file_properties_ids.h"
#include "platform/ui/controls/control_id.h"
#include "platform/ui/controls/win_codes.h"
#include "platform/ui/controls/window_text.h"
#include "platform/ui/services/screenshot.h"
#include "tests/browser/app/haulmark_run.h"
#include "tests/fixtures/spin.h"
#include "tests/fixtures/vsftpd_server.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QTabWidget>

#include <sys/stat.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace zl::test {
namespace {

using browser::ViewBase;
using ui::findControl;
using ui::GetWindowText;
using namespace browser::file_properties_ids;

unsigned ModeOnDisk(const QString& path)
{
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & 07777 : 0;
}

class FilePropertiesAppTest : public testing::Test {
protected:
    void SetUp() override
    {
        server.AllowLocalLogin();
        QString error;
        if (!server.Start(&error))
            GTEST_SKIP() << error.toStdString();
        const QString root = server.Root();
        // The five items alone, so that the whole list is the selection.
        ASSERT_TRUE(QFile::remove(root + "/readme.txt"));
        for (const auto& [name, mode] : std::vector<std::pair<QString, unsigned>>{
                 {"d1", 0755}, {"d2", 0700}, {"f1", 0644}, {"f2", 0640}, {"f3", 0600}}) {
            const QString path = root + "/" + name;
            if (name.startsWith('d'))
                ASSERT_TRUE(QDir().mkdir(path));
            else
                ASSERT_TRUE(QFile(path).open(QIODevice::WriteOnly));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0);
            ASSERT_TRUE(VsftpdServer::GiveToLocalUser(path));
        }
    }

    [[nodiscard]] std::string SiteUrl() const
    {
        return std::string("ftp://") + VsftpdServer::kLocalUser +
               ":any@127.0.0.1:" + std::to_string(server.Port());
    }
    static bool Idle(HaulmarkRun& run)
    {
        return run.Doc()->Session().IsConnected() && run.Doc()->Session().GetGroupCount() == 0;
    }
    // The cached listing line of a file of the shown folder.
    static std::string FileLine(HaulmarkRun& run, const std::string& name)
    {
        ViewBase& view = run.Frame()->m_wndView;
        const browser::FolderNode* node = view.GetTree()->Store().NodeOf(view.CurrentItem());
        const browser::FileEntry* entry = node ? node->fileEntries.Find(name) : nullptr;
        return entry && entry->RawLine() ? std::string(*entry->RawLine()) : std::string();
    }

    VsftpdServer server;
};

TEST_F(FilePropertiesAppTest, GroupWriteForTwoFoldersAndThreeFilesChangesEachOnDisk)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(SiteUrl()));
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && run.ListNames().size() == 5; }))
        << run.LogText();
    EXPECT_EQ(run.ListNames(), (std::vector<std::string>{"d1", "d2", "f1", "f2", "f3"}));
    ViewBase& view = run.Frame()->m_wndView;
    view.GetFileList()->SelectAll();

    ModalScript script;
    script.Then([&](QDialog* window) {
        EXPECT_EQ(window->windowTitle(), "File Properties");
        // A listing that arrives under the open sheet replaces the entries the selection came
        // from; what the sheet took is its own.
        view.GetDocument()->Session().List(nullptr, 0, engine::kNoRequest);
        ASSERT_TRUE(SpinUntil([&] { return Idle(run) && run.ListNames().size() == 5; }));
        // f3 goes before OK: its change is refused, and the others go on.
        ASSERT_TRUE(QFile::remove(server.Root() + "/f3"));
        window->findChild<QTabWidget*>()->setCurrentIndex(1);
        ui::SaveShot(window, "permissions");
        Click(window, kFirstPermission + 4);  // group write
        Click(window, ui::IDOK);
    });
    view.ShowProperties(ViewBase::PropertiesOf::ListSelection);
    EXPECT_TRUE(script.AllUsed());
    ASSERT_TRUE(SpinUntil([&] { return Idle(run); }));

    // One line per item, folders first, each with its own mode and group write added.
    std::vector<std::string> sent;
    const std::string log = run.LogText();
    std::istringstream lines(log);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with("SITE CHMOD ") && line.size() > 11 && std::isdigit(line[11]))
            sent.push_back(line);
    }
    EXPECT_EQ(sent, (std::vector<std::string>{"SITE CHMOD 720 d2", "SITE CHMOD 775 d1",
                                              "SITE CHMOD 620 f3", "SITE CHMOD 660 f2",
                                              "SITE CHMOD 664 f1"}))
        << log;
    EXPECT_EQ(ModeOnDisk(server.Root() + "/d1"), 0775u) << log;
    EXPECT_EQ(ModeOnDisk(server.Root() + "/d2"), 0720u);
    EXPECT_EQ(ModeOnDisk(server.Root() + "/f1"), 0664u);
    EXPECT_EQ(ModeOnDisk(server.Root() + "/f2"), 0660u);

    // The cached lines of the listing that replaced the first show the new modes; f3's,
    // refused, shows the old one.
    EXPECT_EQ(FileLine(run, "f1").substr(0, 10), "-rw-rw-r--");
    EXPECT_EQ(FileLine(run, "f2").substr(0, 10), "-rw-rw----");
    EXPECT_EQ(FileLine(run, "f3").substr(0, 10), "-rw-------");
}

// The tree's folder: its own listing line gives the boxes, and its change is sent in the
// folder above it.
TEST_F(FilePropertiesAppTest, TheFolderSelectedInTheTreeIsChangedFromItsParent)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(SiteUrl()));
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && run.ListNames().size() == 5; }));
    ViewBase& view = run.Frame()->m_wndView;
    const browser::FolderTree& store = view.GetTree()->Store();
    const browser::TreeItem d2 = store.FindChild(view.CurrentItem(), "d2");
    ASSERT_NE(d2, 0u);
    view.GetTree()->SelectItem(d2);
    ASSERT_TRUE(SpinUntil([&] { return Idle(run) && view.CurrentItem() == d2; }));

    ModalScript script;
    script.Then([&](QDialog* window) {
        EXPECT_EQ(GetWindowText(findControl(window, kName)), "d2");
        EXPECT_EQ(GetWindowText(findControl(window, kType)), "Folder");
        window->findChild<QTabWidget*>()->setCurrentIndex(1);
        EXPECT_TRUE(findControl<QAbstractButton>(window, kFirstPermission + 2)->isChecked());
        EXPECT_FALSE(findControl<QAbstractButton>(window, kFirstPermission + 3)->isChecked());
        Click(window, kFirstPermission + 3);  // group read
        Click(window, ui::IDOK);
    });
    view.ShowProperties(ViewBase::PropertiesOf::TreeSelection);
    EXPECT_TRUE(script.AllUsed());
    ASSERT_TRUE(SpinUntil([&] { return Idle(run); }));
    EXPECT_EQ(ModeOnDisk(server.Root() + "/d2"), 0740u) << run.LogText();
    const browser::FolderNode* node = store.NodeOf(d2);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->rawLine.substr(0, 10), "drwxr-----");
}

}  // namespace
}  // namespace zl::test
