/*
 * Lays out the two pages of the sheet with DialogBuilder, giving the controls the ids through
 * which the page classes find them. Several ids are computed by counting, so the order of the rows
 * and boxes here has to follow the order of the constants.
 */
#include "browser/ui/file_properties_ids.h"

#include "platform/ui/dialogs/dialog_builder.h"

#include <QFrame>

#include <array>
#include <string_view>

namespace zl::browser {

using namespace file_properties_ids;
using zl::ui::DialogBuilder;

void file_properties_ids::BuildGeneralPage(QWidget* page)
{
    DialogBuilder b(page, "General");
    DialogBuilder top = b.Row();
    top.Icon(kIcon, zl::ui::SystemIcon::None);
    top.Text(kName, "");
    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    b.Add(line);
    constexpr std::array<std::string_view, 6> labels{
        "Type:", "Location:", "Size:", "Created:", "Modified:", "Accessed:"};
    for (int i = 0; i < int(labels.size()); ++i) {
        DialogBuilder row = b.Row();
        row.Text(0, labels[std::size_t(i)])->setMinimumWidth(70);
        // The labels stand in id order from kType on: "Size:" has index 2 and gets 1031 + 2 =
        // 1033, which is kSize.
        row.Text(kType + i, "");
        row.Stretch();
    }
    b.Text(kBelow, "")->setWordWrap(true);
    b.Stretch();
}

void file_properties_ids::BuildPermissionsPage(QWidget* page)
{
    DialogBuilder b(page, "Permissions");
    constexpr std::array<std::string_view, 3> groups{"User", "Group", "Others"};
    constexpr std::array<std::string_view, 3> bits{"Read", "Write", "Execute"};
    DialogBuilder row = b.Row();
    // Counting runs through the three bits of one group before the next: User Read is 1009, Group
    // Read 1012 and Others Execute 1017, equal to kLastPermission. FilePermPage relies on this
    // order when it turns a box index into a mode bit.
    int id = kFirstPermission;
    for (std::string_view title : groups) {
        DialogBuilder group = row.Group(title);
        for (std::string_view bit : bits)
            group.Check(id++, bit);
    }
    b.Text(kPermissionNote, "")->setWordWrap(true);
    b.Stretch();
}

}  // namespace zl::browser
