#pragma once

// Names of any length (a location, card or modem name may be very long) never widen a page
// past the screen, and are cut only between characters.

#include <cstddef>
#include <string>

class QWidget;

namespace zl::dialing {

// At most `bytes` bytes of the UTF-8 `text`, ending on a whole character.
[[nodiscard]] std::string CutOnCharacter(const std::string& text, std::size_t bytes);

// The combo boxes under `page` take their width from the layout, not from their entries,
// and show long entries elided.
void KeepWidthFromContents(QWidget* page);

}  // namespace zl::dialing
