#pragma once

// The large font of the pages' titles: 30 pixels high in "Times New Roman" (string 1) when the
// desktop has it, else in a serif face that the font database has.

#include <QFont>

namespace zl::setup {

[[nodiscard]] QFont TitleFont();

}  // namespace zl::setup
