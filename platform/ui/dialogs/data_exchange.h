#pragma once

// Dialog data exchange in MFC's manner: DoDataExchange lists the controls with the members
// they show; loading fills the controls, saving reads and validates them. A validation
// failure shows its message, puts the focus on the failing control and stops the exchange
// (UpdateData then answers false and the dialog or page stays open).

#include <string>

class QWidget;

namespace zl::ui {

class Window;

// Thrown by DataExchange::Fail; UpdateData catches it.
struct DataExchangeFailure {};

class DataExchange {
public:
    DataExchange(Window* window, bool saveAndValidate);

    [[nodiscard]] bool Saving() const { return m_bSaveAndValidate; }
    [[nodiscard]] Window* GetWindow() const { return m_pDlgWnd; }

    // The control `id` of the window, remembered as the one a failure points at; nullptr
    // when the window has no such control.
    QWidget* PrepareCtrl(int id);
    [[nodiscard]] QWidget* LastControl() const { return m_lastControl; }
    // Reports `message` for the last prepared control, focuses it and stops the exchange.
    [[noreturn]] void Fail(const std::string& message);
    // Focuses the last prepared control and stops the exchange, its message already shown.
    [[noreturn]] void Fail();

    const bool m_bSaveAndValidate;
    Window* const m_pDlgWnd;

private:
    QWidget* m_lastControl = nullptr;
};

// Edits, combo boxes' edit fields and statics: text both ways.
void DDX_Text(DataExchange* dx, int id, std::string& value);
// A number in an edit: saving accepts an unsigned decimal number only.
void DDX_Text(DataExchange* dx, int id, unsigned& value);
void DDX_Text(DataExchange* dx, int id, int& value);
// Check box: 0 unchecked, 1 checked.
void DDX_Check(DataExchange* dx, int id, int& value);
void DDX_Check(DataExchange* dx, int id, bool& value);
// Radio group starting at button `firstId`: the index of the checked button, -1 for none.
void DDX_Radio(DataExchange* dx, int firstId, int& value);
// Combo box: the edit text (or selection text); loading selects an item that begins with
// the text in a drop-down list, or sets the edit field of a drop-down.
void DDX_CBString(DataExchange* dx, int id, std::string& value);
// Combo box: the selected index, -1 for none.
void DDX_CBIndex(DataExchange* dx, int id, int& value);
// List box: the selected index, -1 for none.
void DDX_LBIndex(DataExchange* dx, int id, int& value);

// Validation after the exchange of the same control. DDV_MaxChars also limits typing on
// loading; a longer loaded text is shown whole and reported when saved.
void DDV_MaxChars(DataExchange* dx, const std::string& value, int maxChars);
void DDV_MinMaxUInt(DataExchange* dx, unsigned value, unsigned minValue, unsigned maxValue);
void DDV_MinMaxInt(DataExchange* dx, int value, int minValue, int maxValue);

}  // namespace zl::ui
