// The drag-out data source and its private folder, with a stand-in for the pane's retrieve:
// when rendering fetches, how the fetch's wait ends, and that no remote name writes outside
// the folder.

#include "browser/app/temp_file_data_source.h"
#include "browser/app/fetch_folder.h"
#include "platform/event/message_pump.h"
#include "tests/browser/app/own_temp_folder.h"
#include "tests/platform/ui/fakes/data_transfer_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace zl::test {
namespace {

using browser::FetchFolder;
using browser::GuardedFlag;
using browser::TempFileDataSource;

// How the stand-in's retrieve ends, some time after it was queued.
enum class Ending { Transfer, TransferWithoutFiles, RequestGone, Quit, Refused };

// Retrieve answers at once, and a timer delivers the chosen ending about five milliseconds later.
// The source's render has to keep events running until then, which is the wait these tests
// exercise. Refused is the exception: it returns false and schedules nothing.
class FakeRetrieve : public browser::RetrieveSink {
public:
    explicit FakeRetrieve(Ending ending) : m_ending(ending) {}

    // Takes over both lists. The remote one is only counted and is freed on return, while the
    // local one lives on until the timer has written its files. The two must be equally long,
    // because entries pair up by index.
    bool Retrieve(browser::FetchSource* source, std::unique_ptr<engine::ItemList> remote,
                  std::unique_ptr<engine::ItemList> local, int prompt) override
    {
        ++retrieves;
        EXPECT_EQ(prompt, 0);
        EXPECT_EQ(remote->GetCount(), local->GetCount());
        if (m_ending == Ending::Refused)
            return false;
        // A shared pointer keeps the paths alive after this call returns and leaves the lambda
        // copyable, which a captured unique_ptr would not.
        std::shared_ptr<engine::ItemList> paths(std::move(local));
        // With m_context as the receiver, the call is dropped if this object is destroyed first,
        // so the captured this cannot dangle. The source is captured as a plain pointer and must
        // still exist when the timer fires.
        QTimer::singleShot(5, &m_context, [this, source, paths] {
            if (m_ending == Ending::Transfer) {
                for (int i = 0; i < paths->GetCount(); ++i) {
                    QFile file(QString::fromStdString(*paths->GetAt(i)));
                    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                    file.write("data");
                }
            }
            // Runs before the ending is delivered, so a render made by the hook is nested inside
            // the one that is still waiting.
            if (renderDuringFetch)
                secondRender = renderDuringFetch();
            // Quit does not clear the running flag, so the wait has to end on the quit message
            // itself. The other endings clear the flag, whether or not files were written.
            if (m_ending == Ending::Quit)
                PostQuitMessage(0);
            else
                source->SetFetchRunning(false);
        });
        return true;
    }

    int retrieves = 0;
    std::function<bool()> renderDuringFetch;
    // Starts true, so that finding it false afterwards proves the hook ran and got nothing.
    bool secondRender = true;

private:
    Ending m_ending;
    QObject m_context;
};

class DataSourceTest : public testing::Test {
protected:
    // Runs before the first fixture object is built, so the application is there before any test
    // starts a timer.
    static void SetUpTestSuite() { qtApp(); }
    static std::unique_ptr<engine::ItemList> Names(std::initializer_list<std::string_view> names)
    {
        return std::make_unique<engine::ItemList>(names);
    }
    // Turns a false return into the text "refused", which lets a test check for refusal and for
    // content with one comparison.
    static QByteArray Render(TempFileDataSource& source,
                             const char* format = TempFileDataSource::kUriList)
    {
        QByteArray data;
        return source.OnRenderData(format, data) ? data : QByteArray("refused");
    }

    OwnTempFolder temp;
    QObject owner;
    // The flag each source reaches through GuardedFlag: true at rest, false for as long as a fetch
    // runs.
    bool idle = true;
    FakeDrags drags;
};

TEST_F(DataSourceTest, ADragFetchesOnlyOnceTheButtonIsUpAndOnlyOnce)
{
    FakeRetrieve sink(Ending::Transfer);
    TempFileDataSource source(GuardedFlag{&owner, &idle}, &sink, &owner,
                              Names({"pub/a.txt", "b.txt"}), Qt::LeftButton, false);
    // While the button is down a render must leave no trace: no retrieve is queued and the idle
    // flag stays true.
    drags.buttonHeld = true;
    EXPECT_EQ(Render(source), "refused");
    EXPECT_EQ(sink.retrieves, 0);
    EXPECT_TRUE(idle);

    drags.buttonHeld = false;
    const QByteArray list = Render(source);
    ASSERT_EQ(sink.retrieves, 1);
    const std::string folder = source.Folder().Path();
    // The remote folder is dropped, so "pub/a.txt" lands as a.txt directly in the private folder.
    // Each URL ends in a carriage return and line feed, the last one included.
    EXPECT_EQ(list, QUrl::fromLocalFile(QString::fromStdString(folder + "/a.txt")).toEncoded() +
                        "\r\n" +
                        QUrl::fromLocalFile(QString::fromStdString(folder + "/b.txt")).toEncoded() +
                        "\r\n");
    EXPECT_EQ(Render(source), list);
    EXPECT_EQ(sink.retrieves, 1);
    // Not offered for a drag: GNOME's Copy form.
    EXPECT_FALSE(source.Formats().contains(TempFileDataSource::kGnomeCopiedFiles));
}

TEST_F(DataSourceTest, ARenderDuringTheFetchGetsNothingAndQueuesNoSecondRetrieve)
{
    FakeRetrieve sink(Ending::Transfer);
    TempFileDataSource source(GuardedFlag{&owner, &idle}, &sink, &owner, Names({"a.txt"}),
                              Qt::NoButton, false);
    // Gives true only if the nested render got data, so the expected result in secondRender is
    // false.
    sink.renderDuringFetch = [&] { return Render(source) != "refused"; };
    EXPECT_NE(Render(source), "refused");
    EXPECT_FALSE(sink.secondRender);
    EXPECT_EQ(sink.retrieves, 1);
}

TEST_F(DataSourceTest, TheFetchsWaitEndsOnEachOfItsWaysOut)
{
    struct Case {
        Ending ending;
        bool listed;
    };
    for (const Case c : {Case{Ending::Transfer, true}, Case{Ending::TransferWithoutFiles, false},
                         Case{Ending::RequestGone, false}, Case{Ending::Quit, false},
                         Case{Ending::Refused, false}}) {
        // The sink and the source are new in each round, so a finished or failed fetch cannot
        // affect the next case.
        FakeRetrieve sink(c.ending);
        TempFileDataSource source(GuardedFlag{&owner, &idle}, &sink, &owner,
                                  Names({"a.txt", "b.txt"}), Qt::NoButton, false);
        const QByteArray rendered = Render(source);
        // A fetch that left files missing lists none of them.
        EXPECT_EQ(rendered != "refused", c.listed) << int(c.ending);
        // Holds for Refused as well, since the sink counts the call before it turns it down.
        EXPECT_EQ(sink.retrieves, 1);
        if (c.ending == Ending::Quit) {
            // The wait must leave the quit pending so that the outer loop ends too. Running the
            // loop here then consumes it with exit code 0; otherwise the next case would begin
            // with a quit waiting.
            EXPECT_TRUE(IsQuitPending());
            EXPECT_EQ(RunMessageLoop(), 0);
        }
    }
}

TEST_F(DataSourceTest, ACopyFetchesAtOnceAndTheFolderGoesWithIt)
{
    FakeRetrieve sink(Ending::Transfer);
    std::string folder;
    {
        // Starts true, so that false after construction shows the hook ran and saw the flag
        // lowered.
        bool idleDuringFetch = true;
        sink.renderDuringFetch = [&] {
            idleDuringFetch = idle;
            return false;
        };
        // The last argument, true, makes this a copy: the constructor itself fetches and waits, so
        // the files are there when it returns.
        TempFileDataSource source(GuardedFlag{&owner, &idle}, &sink, &owner, Names({"a.txt"}),
                                  Qt::NoButton, true);
        EXPECT_FALSE(idleDuringFetch);
        EXPECT_TRUE(idle);
        EXPECT_TRUE(source.HasFiles());
        // Kept outside the block because the source is gone by the time the folder's removal is
        // checked.
        folder = source.Folder().Path();
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(
            Render(source, TempFileDataSource::kGnomeCopiedFiles).startsWith("copy\nfile://"));
    }
    EXPECT_FALSE(std::filesystem::exists(folder));
    EXPECT_EQ(sink.retrieves, 1);
}

TEST_F(DataSourceTest, AFlagWhoseOwnerHasGoneIsNeverWritten)
{
    FakeRetrieve sink(Ending::Transfer);
    // Both objects are alive during construction, when the copy fetches, and are freed before the
    // render and the destructor, so either one touching the flag afterwards would be caught.
    auto gone = std::make_unique<QObject>();
    auto flag = std::make_unique<bool>(true);
    auto source = std::make_unique<TempFileDataSource>(
        GuardedFlag{gone.get(), flag.get()}, &sink, &owner, Names({"a.txt"}), Qt::NoButton, true);
    gone.reset();
    flag.reset();
    // Under ASan, a write into the freed flag would stop the test here.
    EXPECT_NE(Render(*source), "refused");
    source.reset();
}

TEST(FetchFolderTest, NoRemoteNameWritesOutsideTheFolder)
{
    const OwnTempFolder temp;
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    FetchFolder folder;
    ASSERT_TRUE(folder.Create());
    const std::string base = folder.Path() + "/";
    struct Case {
        std::string remote;
        std::string local;  // "" when no file may be made
    };
    // Only the last part of a name counts, and a backslash separates as a slash does:
    // "..\..\c.txt" gives c.txt. A last part that is empty, "." or ".." gives no target.
    for (const Case& c :
         {Case{"..", ""}, Case{"", ""}, Case{".", ""}, Case{"dir/", ""}, Case{"a/../b", base + "b"},
          Case{"..\\..\\c.txt", base + "c.txt"}, Case{"/etc/passwd", base + "passwd"}}) {
        const std::optional<std::string> target = folder.TargetFor(c.remote);
        EXPECT_EQ(target.value_or(""), c.local) << c.remote;
    }

    // A link planted where a file will go is taken away, never written through.
    const std::string victim = outside.filePath("victim").toStdString();
    {
        QFile file(QString::fromStdString(victim));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    ASSERT_EQ(::symlink(victim.c_str(), (base + "x.txt").c_str()), 0);
    ASSERT_EQ(folder.TargetFor("pub/x.txt").value_or(""), base + "x.txt");
    // symlink_status looks at the link itself. A plain exists() would follow it to the victim,
    // which is still there, and report true.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(base + "x.txt")));
    QFile victimFile(QString::fromStdString(victim));
    ASSERT_TRUE(victimFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(victimFile.readAll(), "keep");
}

TEST(FetchFolderTest, ALongNameIsShortenedOnAWholeCharacter)
{
    const OwnTempFolder temp;
    std::string name;
    for (int i = 0; i < 200; ++i)
        name += "\xc3\xa9";  // é, two bytes
    const std::string_view shortened = FetchFolder::ShortenName(name, FetchFolder::kMaxName);
    // The name is 400 bytes long. 254 bytes are 127 whole characters, while a cut at 255 would
    // keep half of the next one.
    EXPECT_EQ(shortened.size(), 254u);
    EXPECT_EQ(FetchFolder::ShortenName("abc", 255), "abc");
    FetchFolder folder;
    ASSERT_TRUE(folder.Create());
    const std::optional<std::string> target = folder.TargetFor("dir/" + name);
    ASSERT_TRUE(target);
    QFile file(QString::fromStdString(*target));
    // Opening the file shows that the file system accepts the shortened name.
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
}

}  // namespace
}  // namespace zl::test
