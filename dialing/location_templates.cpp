// The location page and the new-location dialog.

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/dialogs/dialog_builder.h"

#include <utility>

namespace {

using namespace zl::dialing;
using zl::ui::ComboBox;
using zl::ui::DialogBuilder;

// Row and Group return builders for a nested area, so controls appear in the order of the calls on
// each builder. The ids given here are the handles by which dialog code finds the controls.
void BuildLocationPage(QWidget* page)
{
    DialogBuilder b(page, "Dialing");
    DialogBuilder where = b.Row();
    where.Combo(IDC_LOCATION_LIST, ComboBox::Style::DropDown, true, "&Where I am:")
        ->setMinimumWidth(180);
    where.Button(IDC_LOCATION_NEW, "&New");
    where.Button(IDC_LOCATION_REMOVE, "&Remove");

    DialogBuilder number = b.Group("My phone number");
    DialogBuilder parts = number.Row();
    // Side by side, each with its label before it.
    const std::pair<int, const char*> fields[] = {{IDC_LOCATION_COUNTRY, "&Country"},
                                                  {IDC_LOCATION_AREA, "&Area"},
                                                  {IDC_LOCATION_LOCAL, "&Local"}};
    // The label is made before its edit so that it stands in front of it. Setting the buddy makes
    // the label's underlined letter move the focus to the edit; Qt gives the letter no effect
    // without one.
    for (const auto& [id, label] : fields) {
        zl::ui::StaticText* text = parts.Text(0, label);
        zl::ui::Edit* edit = parts.Edit(id);
        text->setBuddy(edit);
        // Country is held to 50 pixels and area to 60; local has no maximum and can take the rest
        // of the row.
        if (id != IDC_LOCATION_LOCAL)
            edit->setMaximumWidth(id == IDC_LOCATION_COUNTRY ? 50 : 60);
    }

    DialogBuilder options = b.Group("Dialing options");
    DialogBuilder prefix = options.Row();
    prefix.Check(IDC_LOCATION_USE_PREFIX, "Use &Prefix");
    prefix.Combo(IDC_LOCATION_PREFIX, ComboBox::Style::DropDown);
    DialogBuilder suffix = options.Row();
    suffix.Check(IDC_LOCATION_USE_SUFFIX, "Use &Suffix");
    suffix.Combo(IDC_LOCATION_SUFFIX, ComboBox::Style::DropDown);
    DialogBuilder card = options.Row();
    card.Check(IDC_LOCATION_USE_CARD, "Use C&redit Card");
    card.Combo(IDC_LOCATION_CARD, ComboBox::Style::DropDownList, true);
    options.Check(IDC_LOCATION_PULSE, "P&ulse Dial");
    options.Edit(IDC_LOCATION_LONG_DISTANCE, "Long &Distance Access:");
    options.Edit(IDC_LOCATION_INTERNATIONAL, "&International Access:");

    // Unlike the two groups above, this frame has an id of its own and can be looked up as a
    // control.
    DialogBuilder modem = b.Group("Modem to use at this location:", IDC_LOCATION_MODEM_FRAME);
    modem.Combo(IDC_LOCATION_MODEM, ComboBox::Style::DropDownList, true);
    // Takes up spare height, so the groups stay together at the top of a tall page.
    b.Stretch();
}

// CDlgNewLocation::DoDataExchange reaches the edit through IDC_NEW_LOCATION_NAME, so the id here
// and there must stay the same.
void BuildNewLocation(QWidget* dialog)
{
    DialogBuilder b(dialog, "Create New Location");
    b.Text(0, "I want to create a new location called:");
    b.Edit(IDC_NEW_LOCATION_NAME)->setMinimumWidth(260);
    b.OkCancel();
}

// No code here calls the builders by name; these objects tie them to their dialog ids.
// CDlgNewLocation passes only IDD_NEW_LOCATION to its base class, so removing an entry would cut
// that id off from its builder.
const zl::ModuleDialog locationPage{IDD_LOCATION_SETUP, &BuildLocationPage};
const zl::ModuleDialog newLocation{IDD_NEW_LOCATION, &BuildNewLocation};

}  // namespace
