#include "engine/prompts/line_text_check.h"

#include "engine/login_prompt.h"

namespace zl::engine {

void DDV_LineText(zl::ui::DataExchange* dx, const std::string& value)
{
    if (dx->Saving() && !IsSafeLineText(value))
        dx->Fail("A user name or password cannot hold a line break.");
}

}  // namespace zl::engine
