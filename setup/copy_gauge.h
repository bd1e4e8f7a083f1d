#pragma once

// The window that shows how far the copy has come while the setup copies its files.

#include <QWidget>

#include <cstddef>

class QLabel;

namespace zl::ui {
class ProgressBar;
}

namespace zl::setup {

class CopyGauge : public QWidget {
    Q_OBJECT
public:
    explicit CopyGauge(QWidget* parent = nullptr);

    // `done` of `total` files copied; shown at once, as the copy runs on this thread.
    void Show(std::size_t done, std::size_t total);

private:
    QLabel* m_text;
    zl::ui::ProgressBar* m_bar;
};

}  // namespace zl::setup
