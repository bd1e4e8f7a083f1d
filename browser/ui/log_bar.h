#pragma once

// A bar that holds a session log pane and docks at the bottom of a main window. The user
// changes its height by dragging the strip along its top edge; dragging it shut (below two
// pixels) asks the frame to hide the session log with the command 32772 instead. The height
// is kept in the program profile, and stays between one line of the log and what leaves the
// panes above the bar their minimum height.

#include "browser/ui/main_comm_log.h"

#include <QDockWidget>
#include <QPointer>

class QMainWindow;
class QRubberBand;

namespace zl::browser {

class LogBar : public QDockWidget {
    Q_OBJECT
public:
    // The View menu's "Session &Log" item, which the frame handles.
    static constexpr unsigned kHideLogCommand = 32772;
    // The log pane's window id.
    static constexpr int kLogPaneId = 59648;
    // The strip along the top edge that is kept free for dragging.
    static constexpr int kStripHeight = 4;
    // A drag that leaves less than this asks to hide the log.
    static constexpr int kShutHeight = 2;
    // What the panes above the bar keep at the least.
    static constexpr int kPanesMinHeight = 50;
    static constexpr int kDefaultWidth = 400;
    static constexpr int kDefaultHeight = 100;
    // Where the height is kept in the profile.
    static constexpr const char* kProfileSection = "Settings";
    static constexpr const char* kProfileEntry = "LogBarHeight";

    explicit LogBar(QWidget* parent = nullptr);

    [[nodiscard]] MainCommLog& Log() { return m_wndLog; }
    // The bar's height as the user set it; the bar shows less while the frame has no room.
    [[nodiscard]] int WantedHeight() const { return m_size.height(); }
    [[nodiscard]] int MinHeight() const;
    // The most the frame docking the bar leaves it now; no bound outside a frame.
    [[nodiscard]] int MaxHeight() const;
    [[nodiscard]] bool IsTracking() const { return m_bTracking; }

    [[nodiscard]] QSize sizeHint() const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    [[nodiscard]] QMainWindow* DockingFrame() const;
    void StartTracking(QPoint screen);
    void MoveTracker(int clientY);
    void EndTracking(QPoint screen);
    // Shows the wanted height, bounded by the room the frame has now.
    void ApplyHeight();

    QWidget* m_client;
    MainCommLog m_wndLog;
    QPointer<QRubberBand> m_tracker;
    QPointer<QObject> m_watchedFrame;
    bool m_bTracking = false;
    int m_nStartY = 0;
    QSize m_size{kDefaultWidth, kDefaultHeight};
};

}  // namespace zl::browser
