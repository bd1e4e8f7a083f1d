#pragma once

// The session log pane: a colour text view that is the engine's log. The engine names the
// kind of each piece of text (SetKind); the pane shows each kind in its own colour from that
// point to the end of the line.

#include "engine/comm_log.h"
#include "framework/textview/text_view.h"

#include <array>
#include <cstddef>

namespace zl::browser {

class MainCommLog : public fw::CTextView, public engine::CommLog {
    Q_OBJECT
public:
    // A formatted message, its CR LF included, is cut to this many bytes.
    static constexpr std::size_t kMaxFormatted = 99;
    // The pane keeps the newest lines: past kMaxLines the oldest kDropLines go at once.
    static constexpr int kMaxLines = 10000;
    static constexpr int kDropLines = 1000;

    explicit MainCommLog(QWidget* parent = nullptr);

    void LogText(std::string_view text) override;
    void LogInt(std::string_view label, std::int32_t number) override;
    void LogLong(std::string_view label, long number) override;
    void SetKind(engine::LogKind kind) override;

    // The palette index of the text colour of `kind`.
    [[nodiscard]] int KindColor(engine::LogKind kind) const
    {
        return m_nKindColor[static_cast<std::size_t>(kind)];
    }

protected:
    void LogLine(unsigned id, const std::string& line) override;

private:
    std::array<int, 5> m_nKindColor{};
};

}  // namespace zl::browser
