#pragma once

// Hands the drags over its windows to a DropSink: enter, over, leave and drop, with the effect
// the sink answers.

#include <QObject>

#include <vector>

class QWidget;

namespace zl::browser {

class DropSink;

class SinkDropTarget : public QObject {
public:
    SinkDropTarget() = default;
    // Registers `window` as a drop target served by `sink`; one sink serves every window.
    void Register(QWidget* window, DropSink* sink);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::vector<QWidget*> m_windows;
    DropSink* m_sink = nullptr;
};

}  // namespace zl::browser
