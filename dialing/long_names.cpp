#include "dialing/long_names.h"

#include <QComboBox>
#include <QWidget>

namespace zl::dialing {

namespace {

// Wide enough for a name the user can read at a glance; longer ones are elided.
constexpr int kComboCharacters = 16;

}  // namespace

std::string CutOnCharacter(const std::string& text, std::size_t bytes)
{
    if (text.size() <= bytes)
        return text;
    std::size_t end = bytes;
    // Step back over continuation bytes (10xxxxxx) to the start of the cut character.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
        --end;
    return text.substr(0, end);
}

void KeepWidthFromContents(QWidget* page)
{
    if (page == nullptr)
        return;
    for (QComboBox* combo : page->findChildren<QComboBox*>()) {
        combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        combo->setMinimumContentsLength(kComboCharacters);
    }
}

}  // namespace zl::dialing
