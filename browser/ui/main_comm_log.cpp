#include "browser/ui/main_comm_log.h"

#include <string>

namespace zl::browser {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The kinds' colours in kind order: errors and notices red, kind 1 blue, reply text black,
// reply codes blue, commands grey.
constexpr QRgb kKindColours[5] = {
    qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(0, 0, 0), qRgb(0, 0, 255), qRgb(128, 128, 128),
};

// The longest start of `text` of at most `limit` bytes that ends between UTF-8 characters.
std::string_view CutWhole(std::string_view text, std::size_t limit)
{
    if (text.size() <= limit)
        return text;
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

}  // namespace

MainCommLog::MainCommLog(QWidget* parent) : CTextView(parent)
{
    for (std::size_t kind = 0; kind < m_nKindColor.size(); ++kind)
        m_nKindColor[kind] = AddPaletteColor(QColor(kKindColours[kind]));
}

void MainCommLog::LogText(std::string_view text)
{
    AddText(text);
    if (GetLineCount() > kMaxLines)
        RemoveFirstLines(kDropLines);
}

void MainCommLog::LogInt(std::string_view label, std::int32_t number)
{
    LogText(label);
    LogText(std::to_string(number));
    LogText(kLineEnd);
}

void MainCommLog::LogLong(std::string_view label, long number)
{
    LogText(label);
    LogText(std::to_string(number));
    LogText(kLineEnd);
}

void MainCommLog::SetKind(engine::LogKind kind)
{
    const auto index = static_cast<int>(kind);
    if (index < 0 || index >= static_cast<int>(m_nKindColor.size()))
        return;
    SetColor(m_nKindColor[static_cast<std::size_t>(index)], -1, 0);
}

// A message longer than the pane's line buffer is cut, whole characters kept, so that it
// still ends its line.
void MainCommLog::LogLine(unsigned, const std::string& line)
{
    std::string text(CutWhole(line, kMaxFormatted - kLineEnd.size()));
    text += kLineEnd;
    LogText(text);
}

}  // namespace zl::browser
