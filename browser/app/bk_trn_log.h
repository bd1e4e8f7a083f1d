#pragma once

// The session log of a background transfer window: the session log pane, which takes the
// focus when clicked like any control of its dialog.

#include "browser/ui/main_comm_log.h"

namespace zl::browser {

class BkTrnLog : public MainCommLog {
    Q_OBJECT
public:
    explicit BkTrnLog(QWidget* parent = nullptr);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace zl::browser
