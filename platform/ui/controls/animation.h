#pragma once

// An animation control playing a small clip of our own: a page that travels from one folder
// to another (every clip id the callers open shows it). It reports ACN_START and ACN_STOP.

#include <QBasicTimer>
#include <QWidget>

namespace zl::ui {

class Animation : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrameCount = 12;

    explicit Animation(QWidget* parent = nullptr);

    // Opens clip `clipId`; 0 closes the clip. False when there is no such clip.
    bool Open(unsigned clipId);
    void Close();
    // Plays frames from..to (to = -1: the last frame) `repeat` times (-1: until stopped).
    bool Play(int from = 0, int to = -1, int repeat = -1);
    bool Stop();
    bool Seek(int frame);
    [[nodiscard]] bool IsPlaying() const { return m_timer.isActive(); }
    [[nodiscard]] int Frame() const { return m_frame; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    bool m_open = false;
    int m_frame = 0;
    int m_from = 0;
    int m_to = kFrameCount - 1;
    int m_repeat = -1;
    QBasicTimer m_timer;
};

}  // namespace zl::ui
