#pragma once

// A splitter pane's share of the window, in percent, as the profile keeps it. A share the user
// left alone is written back as it was read, and one the user changed is rounded, so that the
// bar never creeps from one start to the next.

#include <algorithm>

namespace zl::browser {

class SplitShare {
public:
    // The pane's size in pixels for the share read from the profile.
    int Apply(int total, int percent)
    {
        m_percent = percent;
        m_applied = std::max(0, total * percent / 100);
        return m_applied;
    }
    [[nodiscard]] bool Applied() const { return m_applied >= 0; }
    // The share to write, for a pane of `current` pixels out of `total` (> 0).
    [[nodiscard]] int ToKeep(int current, int total) const
    {
        return current == m_applied ? m_percent : (current * 100 + total / 2) / total;
    }

private:
    int m_percent = 0;
    int m_applied = -1;
};

}  // namespace zl::browser
