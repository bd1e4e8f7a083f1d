// Registration with the shell, the desktop and the URL-handler registry, at every start and
// for the register and unregister runs.

#include "framework/app/desktop_entry.h"
#include "framework/registry/read_only_key.h"
#include "framework/registry/registry_key.h"
#include "framework/url/url_handlers.h"
#include "tests/browser/app/haulmark_run.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

namespace zl::test {
namespace {

using fw::CRegistryKey;
using fw::ReadOnlyKey;

// The class id the register run must write both as a key below CLSID and as the value of
// QuillonFTP\CLSID. The braces belong to the key name, so the tests join it to the path as it
// stands.
const char* const kClassId = "{5A4C4654-4854-4D4B-9A01-5175696C6F6E}";

// Presence means only that the key can be opened; what values it holds plays no part.
bool Exists(reg::HKEY root, const std::string& path)
{
    return ReadOnlyKey::Open(root, path).has_value();
}

// A key that cannot be opened gives "<missing>" rather than an empty text, so a failed comparison
// shows whether the key was absent or held something else.
std::string Value(reg::HKEY root, const std::string& path)
{
    const std::optional<ReadOnlyKey> key = ReadOnlyKey::Open(root, path);
    return key ? key->String("") : std::string("<missing>");
}

// The entry is named after the running executable, which here is the test binary: a binary called
// app_tests gives applications/app_tests.desktop below the data folder. Renaming the binary
// therefore moves the path with it.
QString EntryPath()
{
    return QString::fromStdString(fw::DesktopDataFolder()) + "/applications/" +
           QFileInfo(QCoreApplication::applicationFilePath()).fileName() + ".desktop";
}

TEST(RegistrationTest, RegisterRunWritesEverythingAndShowsNothing)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start("/regserver"));
    EXPECT_TRUE(run.App().m_bNoUI);
    EXPECT_EQ(run.App().GetMainWnd(), nullptr);

    const std::string program = QCoreApplication::applicationFilePath().toStdString();
    EXPECT_EQ(Value(reg::HKEY_CLASSES_ROOT, "QuillonFTP"), "FTP Site");
    EXPECT_EQ(Value(reg::HKEY_CLASSES_ROOT, "QuillonFTP\\shell\\open"), "&Browse");
    // Both the program and the URL are in quotes, so that a path with spaces stays one argument.
    EXPECT_EQ(Value(reg::HKEY_CLASSES_ROOT, "QuillonFTP\\shell\\open\\command"),
              "\"" + program + "\" /open \"%1\"");
    EXPECT_EQ(Value(reg::HKEY_CLASSES_ROOT, ".FTP"), "QuillonFTP");
    const std::string clsid = std::string("CLSID\\") + kClassId;
    EXPECT_EQ(Value(reg::HKEY_CLASSES_ROOT, clsid), "FTP Site");
    EXPECT_EQ(Value(reg::HKEY_CLASSES_ROOT, clsid + "\\Verb\\0"), "&Browse,0,2");
    EXPECT_EQ(Value(reg::HKEY_CLASSES_ROOT, clsid + "\\LocalServer32"), program);
    EXPECT_EQ(Value(reg::HKEY_CLASSES_ROOT, clsid + "\\AuxUserType\\3"), "FTP");
    EXPECT_EQ(Value(reg::HKEY_CLASSES_ROOT, "QuillonFTP\\CLSID"), kClassId);
    EXPECT_TRUE(Exists(reg::HKEY_CLASSES_ROOT, clsid + "\\Insertable"));

    std::vector<std::string> entries;
    std::vector<std::string> captions;
    EXPECT_TRUE(fw::FindUrlHandlers("ftp://127.0.0.1/pub/file.txt;type=i", &entries, &captions));
    // Stops the test before back() is called on an empty vector. Only the last caption is
    // compared, so handlers listed ahead of it do not matter.
    ASSERT_FALSE(captions.empty());
    EXPECT_EQ(captions.back(), "Download File");

    QFile entry(EntryPath());
    ASSERT_TRUE(entry.open(QIODevice::ReadOnly)) << EntryPath().toStdString();
    const QString text = QString::fromUtf8(entry.readAll());
    EXPECT_TRUE(text.contains("MimeType=x-scheme-handler/ftp;application/x-quillonftp;"));
    // In a desktop entry %u stands for a single URL, the counterpart of "%1" in the shell command
    // above.
    EXPECT_TRUE(text.contains("Exec=\"" + QCoreApplication::applicationFilePath() + "\" %u"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(fw::DesktopDataFolder()) + "/mime/packages/" +
                              QFileInfo(QCoreApplication::applicationFilePath()).fileName() +
                              ".xml"));
}

TEST(RegistrationTest, UnregisterRunRemovesOnlyWhatIsItsOwn)
{
    {
        // The inner block ends the register run before the unregister run starts, so the second
        // run finds only what the first one left behind.
        HaulmarkRun run;
        ASSERT_TRUE(run.Start("/regserver"));
    }
    // Another program's scheme that begins with the same letters, and the suite's General key.
    CRegistryKey other(
        reg::HKEY_LOCAL_MACHINE,
        std::string("SOFTWARE\\Quillon\\Zephline\\CurrentVersion\\Schemes\\QuillonFTPX1"));
    other.SetString("ClsID", "{00000000-0000-0000-0000-000000000001}");
    // Checked before the unregister run, since its survival afterwards proves something only if it
    // was there to begin with.
    ASSERT_TRUE(
        Exists(reg::HKEY_CURRENT_USER, "Software\\Quillon\\Zephline\\CurrentVersion\\General"));

    HaulmarkRun run;
    ASSERT_TRUE(run.Start("/unregserver"));
    EXPECT_TRUE(run.App().m_bNoUI);
    EXPECT_FALSE(Exists(reg::HKEY_CLASSES_ROOT, "QuillonFTP"));
    EXPECT_FALSE(Exists(reg::HKEY_CLASSES_ROOT, ".FTP"));
    EXPECT_FALSE(Exists(reg::HKEY_CLASSES_ROOT, std::string("CLSID\\") + kClassId));
    EXPECT_FALSE(Exists(reg::HKEY_LOCAL_MACHINE,
                        "SOFTWARE\\Quillon\\Zephline\\CurrentVersion\\Schemes\\QuillonFTP1"));
    // QuillonFTPX1 also begins with QuillonFTP, so a removal that matched on that prefix alone
    // would take it along with QuillonFTP1.
    EXPECT_TRUE(Exists(reg::HKEY_LOCAL_MACHINE,
                       "SOFTWARE\\Quillon\\Zephline\\CurrentVersion\\Schemes\\QuillonFTPX1"));
    EXPECT_FALSE(
        Exists(reg::HKEY_CURRENT_USER, "Software\\Quillon\\Zephline\\CurrentVersion\\FTP"));
    EXPECT_TRUE(
        Exists(reg::HKEY_CURRENT_USER, "Software\\Quillon\\Zephline\\CurrentVersion\\General"));
    EXPECT_FALSE(QFile::exists(EntryPath()));
}

// An unregister run after the registration would remove the QuillonFTP key and the desktop entry,
// so finding both shows that the second switch had no effect.
TEST(RegistrationTest, BothSwitchesOnlyRegister)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start("/regserver /unregserver"));
    EXPECT_TRUE(run.App().m_bNoUI);
    EXPECT_TRUE(Exists(reg::HKEY_CLASSES_ROOT, "QuillonFTP"));
    EXPECT_TRUE(QFile::exists(EntryPath()));
}

}  // namespace
}  // namespace zl::test
