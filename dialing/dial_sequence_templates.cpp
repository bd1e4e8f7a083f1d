// The dial-sequence dialog and the texts of its tokens.

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/dialogs/dialog_builder.h"

#include <string>

namespace {

using namespace zl::dialing;
using zl::ui::ComboBox;
using zl::ui::DialogBuilder;

constexpr int kStairStep = 14;

void BuildDialSequence(QWidget* dialog)
{
    DialogBuilder b(dialog, "Credit Card Dial Sequence Setup");
    DialogBuilder frame = b.Group("Dial Sequence");
    frame.Text(0, "Dial Prefix if Enabled");
    int row = 0;
    for (const DialSequenceRow& ids : kDialSequenceRows) {
        DialogBuilder line = frame.Row();
        line.Spacing(kStairStep * row++);
        const std::string number = "&" + std::to_string(row);
        zl::ui::StaticText* label = line.Text(0, number);
        ComboBox* tokens = line.Combo(ids.list, ComboBox::Style::DropDownList);
        tokens->setMinimumWidth(200);
        label->setBuddy(tokens);
        line.UpDownEdit(ids.seconds, ids.upDown)->setMinimumWidth(60);
        line.Text(ids.label, "secs");
        line.Stretch();
    }
    frame.Text(0, "Dial Suffix if Enabled");
    b.OkCancel();
}

const zl::ModuleDialog dialSequence{IDD_DIAL_SEQUENCE, &BuildDialSequence};

const zl::ModuleStrings tokens{
    {IDS_STEP_UNUSED, "[Unused]"},
    {IDS_STEP_SERVICE_ACCESS, "Service access number"},
    {IDS_STEP_RECIPIENT, "Recipient phone number"},
    {IDS_STEP_CARD_NUMBER, "Credit card number"},
    {IDS_STEP_SECOND_DIAL_TONE, "Wait for second dial tone"},
    {IDS_STEP_WAIT, "Wait"},
    {IDS_STEP_BONG, "Wait for bong"},
    {IDS_STEP_PULSE, "Switch to pulse dial"},
    {IDS_STEP_TONE, "Switch to tone dial"},
    {IDS_STEP_HOOKFLASH, "Hookflash"},
};

}  // namespace
