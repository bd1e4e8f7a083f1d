// The pages of one modem (General, Data, Fax, and those of the other kinds of modem), and the
// fax speeds' texts.

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"
#include "platform/ui/dialogs/dialog_builder.h"

#include <string>

namespace {

using namespace zl::dialing;
using zl::ui::ComboBox;
using zl::ui::DialogBuilder;

// Builds the port and volume groups. The port list gets no entries here.
void BuildGeneralPage(QWidget* page)
{
    DialogBuilder b(page, "General");
    b.Text(0, "General modem properties.");
    DialogBuilder port = b.Group("Communications Port:", IDC_GENERAL_PORT_FRAME);
    port.Combo(IDC_GENERAL_PORT, ComboBox::Style::DropDownList, true);
    // The note starts empty and wraps, so a longer text set later grows downwards instead of
    // widening the page.
    port.Text(IDC_GENERAL_PORT_NOTE, "")->setWordWrap(true);
    DialogBuilder volume = b.Group("Volume");
    DialogBuilder track = volume.Row();
    track.Text(0, "Off");
    zl::ui::TrackBar* bar = track.Track(IDC_GENERAL_VOLUME);
    bar->setTickPosition(QSlider::TicksBelow);
    bar->setMinimumWidth(160);
    track.Text(0, "High");
    volume.Check(IDC_GENERAL_UNTIL_CONNECTED, "On until connected");
    b.Stretch();
}

void BuildDataPage(QWidget* page)
{
    DialogBuilder b(page, "Data");
    b.Text(0, "Data properties.");
    DialogBuilder strings = b.Group("Initialization Strings");
    // The four edits take consecutive ids from IDC_DATA_INIT_FIRST, so the three ids after it must
    // not be used for anything else on the page. For i = 2 the id is IDC_DATA_INIT_FIRST + 2 and
    // the label "&3:", which makes 3 the shortcut.
    for (int i = 0; i < 4; ++i)
        strings.Edit(IDC_DATA_INIT_FIRST + i, "&" + std::to_string(i + 1) + ":")
            ->setMinimumWidth(240);
    b.Check(IDC_DATA_HANDSHAKING,
            "These initialization strings are defined for &hardware handshaking.");
    DialogBuilder row = b.Row();
    // A stretch before the button pushes it to the right end of the row.
    row.Stretch();
    row.Button(IDC_DATA_RESTORE, "&Restore");
    b.Stretch();
}

// Builds the fax strings, options and speed lists. As on the other pages, the nested groups are
// unnamed where no later control has to go into them.
void BuildFaxPage(QWidget* page)
{
    DialogBuilder b(page, "Fax");
    b.Text(0, "Fax properties.");
    b.Group("Initialization String").Edit(IDC_FAX_INIT)->setMinimumWidth(240);
    b.Group("Reset String").Edit(IDC_FAX_RESET);
    DialogBuilder options = b.Group("Options");
    options.Check(IDC_FAX_ECM_SEND, "Enable ECM for Sending");
    options.Check(IDC_FAX_ECM_RECEIVE, "Enable ECM for Receiving");
    options.Check(IDC_FAX_2D, "Enable 2D Compression");
    DialogBuilder speeds = b.Row();
    // Both speed lists are created without entries; the texts for speeds are in the string table
    // at the end.
    speeds.Group("Maximum Transmit Speed").Combo(IDC_FAX_MAX_SPEED, ComboBox::Style::DropDownList);
    speeds.Group("Minimum Transmit Speed").Combo(IDC_FAX_MIN_SPEED, ComboBox::Style::DropDownList);
    b.Stretch();
}

// A page with its title and its one line, for the kinds of modem that have no settings yet.
void BuildTextPage(QWidget* page, const char* title, const char* text)
{
    DialogBuilder b(page, title);
    b.Text(0, text);
    b.Stretch();
}

// Each entry ties a page's id to the function that fills it, and a page is selected by that id
// alone. The file does not use these objects again, but removing one would leave its id without a
// builder.
const zl::ModuleDialog general{IDD_MODEM_GENERAL, &BuildGeneralPage};
// A builder is handed only the page, while BuildTextPage also needs a title and a text, so a small
// lambda supplies those two.
const zl::ModuleDialog pager{
    IDD_MODEM_PAGER, [](QWidget* page) { BuildTextPage(page, "Pager", "Pager properties."); }};
const zl::ModuleDialog cellular{IDD_MODEM_CELLULAR, [](QWidget* page) {
                                    BuildTextPage(page, "Cellular", "Cellular modem properties.");
                                }};
const zl::ModuleDialog voice{IDD_MODEM_VOICE, [](QWidget* page) {
                                 BuildTextPage(page, "Voice", "Voice modem properties.");
                             }};
const zl::ModuleDialog data{IDD_MODEM_DATA, &BuildDataPage};
const zl::ModuleDialog fax{IDD_MODEM_FAX, &BuildFaxPage};

// The ids run on from IDS_SPEED_FIRST in rising speed, so a zero-based speed index can be added to
// the first id: index i stands for 2400 * (i + 1) bps, and index 3 gives "9600 bps". Inserting or
// reordering a speed would shift the meaning of the indexes after it.
const zl::ModuleStrings speeds{
    {IDS_SPEED_FIRST + 0, "2400 bps"},  {IDS_SPEED_FIRST + 1, "4800 bps"},
    {IDS_SPEED_FIRST + 2, "7200 bps"},  {IDS_SPEED_FIRST + 3, "9600 bps"},
    {IDS_SPEED_FIRST + 4, "12000 bps"}, {IDS_SPEED_FIRST + 5, "14400 bps"},
};

}  // namespace
