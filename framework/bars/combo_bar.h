#pragma once

// The combo bar of the tool-bar array: a label and a box the user types into. When the user
// presses Enter, the text callback sees the text and may give a replacement; then the done
// callback runs.

#include "framework/bars/dc_tool_bar.h"

#include <functional>
#include <string>

class QComboBox;

namespace zl::fw {

class CComboBar : public DCToolBar {
    Q_OBJECT
public:
    // True, with the replacement in `result`, when the box is to show another text.
    using TextCallback = std::function<bool(const std::string& text, std::string& result)>;
    using DoneCallback = std::function<void(int)>;

    // `label` before the box, `hint` in the empty box.
    CComboBar(const QString& label, const QString& hint, QWidget* parent, zl::ui::CFrameWnd* owner);
    ~CComboBar() override;

    void SetTextCallback(TextCallback callback) { m_onText = std::move(callback); }
    void SetDoneCallback(DoneCallback callback) { m_onDone = std::move(callback); }
    [[nodiscard]] QComboBox* Box() const { return m_box; }
    [[nodiscard]] std::string Hint() const;

    // What pressing Enter in the box does.
    void Enter();

private:
    QComboBox* m_box;
    TextCallback m_onText;
    DoneCallback m_onDone;
};

}  // namespace zl::fw
