#pragma once

// The frame's status bar: panes made from a table of indicator ids, pane 0 the message; one
// pane can be made the progress indicator and one the animation. Its status interface takes
// a session state (1 connecting, 2 connected, 3 disconnected, 4 receiving, 5 command sent,
// 7 logging on), a text, a range and a position: the animation runs while the session works,
// and the progress indicator shows only while its range is not empty.

#include <QStatusBar>

#include <string>
#include <string_view>
#include <vector>

class QLabel;
class QProgressBar;

namespace zl::ui {
class Animation;
}

namespace zl::fw {

class CWSStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit CWSStatusBar(QWidget* parent = nullptr);
    ~CWSStatusBar() override;

    // One pane per entry (0 is a plain pane); false for an empty table.
    bool SetIndicators(const unsigned* ids, int count);
    void SetProgIndex(unsigned pane);
    void SetAVIIndex(unsigned pane);
    [[nodiscard]] int PaneCount() const { return static_cast<int>(m_panes.size()); }
    [[nodiscard]] QWidget* Pane(int index) const;

    // The message pane.
    void SetMessageText(std::string_view text);
    [[nodiscard]] std::string GetMessageText() const;

    // The status interface.
    void SetStatusState(int state, int flag);
    void SetStatusText(std::string_view text);
    void SetStatusRange(int low, int high);
    void SetStatusPos(int pos);
    [[nodiscard]] int GetState() const { return m_nState; }
    [[nodiscard]] QProgressBar* Progress() const { return m_progress; }
    [[nodiscard]] zl::ui::Animation* AnimationPane() const { return m_animation; }

private:
    void ReplacePane(unsigned pane, QWidget* widget);

    std::vector<QWidget*> m_panes;
    QLabel* m_message = nullptr;
    QProgressBar* m_progress = nullptr;
    zl::ui::Animation* m_animation = nullptr;
    int m_nState = 0;
};

}  // namespace zl::fw
