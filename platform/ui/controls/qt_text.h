#pragma once

// Our texts are UTF-8 std::strings; Qt's widgets take QString.

#include <QString>

#include <string_view>

namespace zl::ui {

[[nodiscard]] inline QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace zl::ui
