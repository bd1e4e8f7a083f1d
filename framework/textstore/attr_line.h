#pragma once

// Colour runs of one line. A run holds from its start column to the next run's start; its
// colours are palette indexes taken as signed bytes, -1 meaning the default colour.
//
// Both forms are words: word 0 is the number of words (1 + 2 * runs), then two words per run,
// the start column and background * 256 + foreground. CAttrLine collects the runs of the line
// being built; a CAttrLineList keeps one packed heap copy per stored line.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

namespace zl::fw {

using PackedRuns = std::unique_ptr<std::uint16_t[]>;

// Read access to a packed run array.
class RunsView {
public:
    explicit RunsView(const std::uint16_t* packed) : m_words(packed) {}

    [[nodiscard]] int GetRunCount() const { return m_words == nullptr ? 0 : (m_words[0] - 1) / 2; }
    [[nodiscard]] int GetRunStart(int i) const { return m_words[2 * i + 1]; }
    [[nodiscard]] int GetRunFore(int i) const
    {
        return static_cast<std::int8_t>(m_words[2 * i + 2] & 0xFF);
    }
    [[nodiscard]] int GetRunBack(int i) const
    {
        return static_cast<std::int8_t>(m_words[2 * i + 2] >> 8);
    }

private:
    const std::uint16_t* m_words;
};

class CAttrLine {
public:
    // Columns beyond what a word holds are kept at its largest value; runs beyond what word 0
    // can count are dropped, so a very long line keeps its colours up to there.
    static constexpr int kMaxColumn = 0xFFFF;
    static constexpr std::size_t kMaxWords = 0xFFFF;

    CAttrLine() { Reset(); }
    // A copy of a packed array.
    explicit CAttrLine(const std::uint16_t* packed);

    void AddRun(int column, int foreground, int background);
    void Reset();
    // A packed copy whose word 0 is the number of words.
    [[nodiscard]] PackedRuns Pack() const;
    [[nodiscard]] int GetSize() const { return static_cast<int>(m_words.size()); }
    [[nodiscard]] bool HasRuns() const { return m_words.size() > 1; }
    [[nodiscard]] int GetRunCount() const { return RunsView(m_words.data()).GetRunCount(); }
    [[nodiscard]] int GetRunStart(int i) const { return RunsView(m_words.data()).GetRunStart(i); }
    [[nodiscard]] int GetRunFore(int i) const { return RunsView(m_words.data()).GetRunFore(i); }
    [[nodiscard]] int GetRunBack(int i) const { return RunsView(m_words.data()).GetRunBack(i); }

private:
    std::vector<std::uint16_t> m_words;
};

// One packed run array per logical line, in line order.
class CAttrLineList {
public:
    void Add(const CAttrLine& line) { m_lines.push_back(line.Pack()); }
    // Replaces the runs of the last line.
    void ReplaceLast(const CAttrLine& line);
    void RemoveAll() { m_lines.clear(); }
    void RemoveAt(int i) { m_lines.erase(m_lines.begin() + i); }
    void RemoveFirst(int count)
    {
        m_lines.erase(m_lines.begin(), m_lines.begin() + std::min(count, GetSize()));
    }
    [[nodiscard]] int GetSize() const { return static_cast<int>(m_lines.size()); }
    [[nodiscard]] RunsView Runs(int line) const
    {
        return RunsView(line >= 0 && line < GetSize()
                            ? m_lines[static_cast<std::size_t>(line)].get()
                            : nullptr);
    }

private:
    std::vector<PackedRuns> m_lines;
};

}  // namespace zl::fw
