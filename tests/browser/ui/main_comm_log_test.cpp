#include "browser/ui/main_comm_log.h"
#include "engine/log_texts.h"
#include "platform/ui/services/screenshot.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>

namespace zl::browser {
namespace {

using engine::CommLog;
using engine::kLogLogonRetry;
using engine::LogKind;
using fw::ColourSegment;

class MainCommLogTest : public testing::Test {
protected:
    MainCommLogTest() { log.resize(560, 220); }

    // Must stay above the log, because members are initialised in order and a widget cannot be
    // created before the Qt application.
    QApplication& app = test::qtApp();
    MainCommLog log;
    // The same object seen through its base class, so the tests write through the engine's
    // interface and not the pane's own.
    CommLog& engineLog = log;
};

TEST_F(MainCommLogTest, KindsTakeTheirColours)
{
    const std::pair<LogKind, QRgb> kinds[] = {
        {LogKind::Error, qRgb(255, 0, 0)},       {LogKind::Other, qRgb(0, 0, 255)},
        {LogKind::ReplyText, qRgb(0, 0, 0)},     {LogKind::ReplyCode, qRgb(0, 0, 255)},
        {LogKind::Command, qRgb(128, 128, 128)},
    };
    for (const auto& [kind, colour] : kinds) {
        EXPECT_EQ(log.KindColor(kind), 16 + static_cast<int>(kind));
        EXPECT_EQ(log.PaletteColor(log.KindColor(kind)).rgb(), colour);
    }
}

// A reply line is written as its code and its text in two kinds; the line that follows
// without a kind of its own is in the default colour.
TEST_F(MainCommLogTest, CodeAndTextInTwoColoursOnOneLine)
{
    engineLog.SetKind(LogKind::ReplyCode);
    engineLog.LogText("220 ");
    engineLog.SetKind(LogKind::ReplyText);
    engineLog.LogText("Service ready\r\n");
    engineLog.LogText("free line\r\n");
    const int code = log.KindColor(LogKind::ReplyCode);
    const int text = log.KindColor(LogKind::ReplyText);
    // Each segment gives a start column, an end column and its colours. "220 " covers columns 0 to
    // 4 and "Service ready" adds 13, which gives 17, so the line end is not counted.
    EXPECT_EQ(log.Store().Segments(0, 0),
              (std::vector<ColourSegment>{{0, 4, code, -1}, {4, 17, text, -1}}));
    EXPECT_EQ(log.Store().Segments(1, 0), (std::vector<ColourSegment>{{0, 17, -1, -1}}));
}

// A server that never stops talking fills the pane only up to its bound; the newest lines stay,
// each with its own colours.
TEST_F(MainCommLogTest, KeepsTheNewestLinesOnly)
{
    for (int i = 0; i < MainCommLog::kMaxLines + 1500; ++i) {
        engineLog.SetKind(i % 2 == 0 ? LogKind::Error : LogKind::Command);
        engineLog.LogText("line " + std::to_string(i) + "\r\n");
    }
    ASSERT_LE(log.GetLineCount(), MainCommLog::kMaxLines);
    ASSERT_EQ(log.GetDisplayLineCount(), log.GetLineCount());
    const int last = log.GetLineCount() - 1;
    const int newest = MainCommLog::kMaxLines + 1499;
    EXPECT_EQ(fw::ToUtf8(log.Store().GetLineText(last)), "line " + std::to_string(newest));
    EXPECT_EQ(log.Store().Display(last).line, last);
    const int command = log.KindColor(LogKind::Command);
    EXPECT_EQ(log.Store().Segments(last, 0).front().fore, command);
    EXPECT_NE(log.Store().Segments(last - 1, 0).front().fore, command);
}

TEST_F(MainCommLogTest, KindsOutsideTheTableChangeNothing)
{
    engineLog.SetKind(LogKind::Command);
    engineLog.LogText("USER ");
    // Neither value may replace the current kind. Both pieces therefore stay one Command segment
    // of 5 + 9 = 14 columns.
    engineLog.SetKind(static_cast<LogKind>(5));
    engineLog.SetKind(static_cast<LogKind>(-1));
    engineLog.LogText("anonymous\r\n");
    const int command = log.KindColor(LogKind::Command);
    EXPECT_EQ(log.Store().Segments(0, 0), (std::vector<ColourSegment>{{0, 14, command, -1}}));
}

TEST_F(MainCommLogTest, NumbersAndTheLineEnd)
{
    engineLog.LogInt("value: ", -42);
    engineLog.LogLong("long: ", 1234567890123L);
    // Has no line end, so it must not add to the line count. The two number calls end their lines
    // themselves.
    engineLog.LogText("pending");
    ASSERT_EQ(log.GetLineCount(), 2);
    EXPECT_EQ(fw::ToUtf8(log.Store().GetLineText(0)), "value: -42");
    EXPECT_EQ(fw::ToUtf8(log.Store().GetLineText(1)), "long: 1234567890123");
}

// A formatted message longer than the line buffer is cut between characters and still ends
// its line.
TEST_F(MainCommLogTest, FormattedMessagesAreCutWhole)
{
    engineLog.LogFormat(kLogLogonRetry, "7");
    std::string name;
    // Sixty two-byte letters make 120 bytes, which together with the message text is more than the
    // buffer holds.
    for (int i = 0; i < 60; ++i)
        name += "\xc3\xa9";
    engineLog.LogFormat(kLogLogonRetry, name.c_str());
    ASSERT_EQ(log.GetLineCount(), 2);
    EXPECT_EQ(fw::ToUtf8(log.Store().GetLineText(0)), "Attempting logon retry 7");
    const std::string cut = fw::ToUtf8(log.Store().GetLineText(1));
    EXPECT_LE(cut.size(), MainCommLog::kMaxFormatted - 2);
    // The fixed text is 23 bytes and every whole letter adds two, so the length must stay odd. A
    // letter cut in half would make it even.
    EXPECT_EQ(cut.size() % 2, std::string("Attempting logon retry ").size() % 2);
    // Searching backwards from position 0 can match only at the start, so this tests for the
    // prefix.
    EXPECT_EQ(cut.rfind("Attempting logon retry \xc3\xa9", 0), 0U);
}

TEST_F(MainCommLogTest, SavesAPictureWithColoursAndASelection)
{
    if (qEnvironmentVariableIsEmpty("ZEPHLINE_SHOTS"))
        qputenv("ZEPHLINE_SHOTS", "shots");
    // The code carries no line end and the text brings its own, so both land on one line in two
    // colours.
    const auto reply = [this](const char* code, const char* text) {
        engineLog.SetKind(LogKind::ReplyCode);
        engineLog.LogText(code);
        engineLog.SetKind(LogKind::ReplyText);
        engineLog.LogText(text);
    };
    reply("220 ", "FTP server ready on 127.0.0.1\r\n");
    engineLog.SetKind(LogKind::Command);
    engineLog.LogText("USER anonymous\r\n");
    reply("331 ", "Anonymous login ok, send your e-mail address as password\r\n");
    engineLog.SetKind(LogKind::Command);
    engineLog.LogText("PASS *****\r\n");
    reply("230 ", "Anonymous access granted, restrictions apply\r\n");
    engineLog.SetKind(LogKind::Command);
    engineLog.LogText("CWD /pub/r\xc3\xa9sum\xc3\xa9s\r\n");
    reply("250 ", "CWD command successful\r\n");
    engineLog.SetKind(LogKind::Error);
    engineLog.LogText("Connection closed by the server\r\n");
    log.show();
    QApplication::processEvents();
    log.setFocus();
    log.SetSelection(4, 2, 20, 4);
    QApplication::processEvents();
    const std::string path = ui::SaveShot(&log, "session-log");
    ASSERT_FALSE(path.empty());

    // The selection is drawn in the highlight colour, the reply code in blue.
    const QImage shot(QString::fromStdString(path));
    const QSize cell = log.CellSize();
    // The picture shows the whole widget with its frame, so cell positions have to be shifted by
    // the viewport's offset.
    const QPoint viewport = log.viewport()->mapTo(&log, QPoint(0, 0));
    EXPECT_EQ(shot.pixelColor(viewport + QPoint(10 * cell.width(), 3 * cell.height() + 1)),
              log.palette().color(QPalette::Highlight));
}

}  // namespace
}  // namespace zl::browser
