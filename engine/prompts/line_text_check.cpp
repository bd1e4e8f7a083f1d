/*
 * Applies the test that the log-on makes before sending already in the dialog, where the user can
 * still correct the text.
 */
#include "engine/prompts/line_text_check.h"

#include "engine/login_prompt.h"

namespace zl::engine {

namespace {

void refuseLineBreak(zl::ui::DataExchange* dx, const std::string& value, const char* message)
{
    // Nothing is refused while the controls are being filled.
    if (dx->Saving() && !IsSafeLineText(value))
        dx->Fail(message);
}

}  // namespace

void DDV_LineText(zl::ui::DataExchange* dx, const std::string& value)
{
    refuseLineBreak(dx, value, "A user name or password cannot hold a line break.");
}

void DDV_SingleLine(zl::ui::DataExchange* dx, const std::string& value)
{
    refuseLineBreak(dx, value, "This field must hold a single line of text.");
}

void DDX_SingleLine(zl::ui::DataExchange* dx, int id, std::string& value)
{
    // Transferred first, so that the check sees what was just typed.
    zl::ui::DDX_Text(dx, id, value);
    DDV_SingleLine(dx, value);
}

}  // namespace zl::engine
