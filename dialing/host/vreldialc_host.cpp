// vreldialc-host: shows the dialing pages on the user's dialing store, as the maker's host
// programs do.
//
//   vreldialc-host            the location and card pages in the library's own sheet
//   vreldialc-host --insert   the same pages inserted into a sheet of the host's own
//   vreldialc-host --modems   the modem list page (its Add... runs the add-modem wizard)
//   vreldialc-host --all      the location, card and modem pages together
//   --data                    any of these for a data application (no modem choice)
//   --active                  the modem page with the choice of the active modem
//
// The exit status is 1 when the dialing settings could not be read or a change could not be
// saved, and says why on the standard error.

#include "dialing/default_location.h"
#include "dialing/dialing_ids.h"
#include "dialing/pp_card.h"
#include "dialing/pp_locate.h"
#include "dialing/pp_modset.h"
#include "dialing/setup.h"
#include "dialing/store/dial_functions.h"
#include "platform/ui/dialogs/dialog_builder.h"
#include "platform/ui/dialogs/vrel_property_page.h"
#include "platform/ui/dialogs/vrel_property_sheet.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {

void BuildHostPage(QWidget* page)
{
    zl::ui::DialogBuilder b(page, "Host");
    b.Text(0, "This page belongs to the host program.");
    b.Text(0, "The dialing pages follow it.");
    b.Stretch();
}

void ShowInHostSheet(std::uint16_t applicationType)
{
    zl::ui::CVrelPropertySheet sheet("Host Settings");
    zl::ui::CVrelPropertyPage hostPage(BuildHostPage);
    sheet.AddPage(&hostPage);
    zl::dialing::insertDialingSetup(&sheet, 1, applicationType, 0);
    sheet.DoModal();
    zl::dialing::removeDialingSetup(&sheet);
}

// The three pages with the host's options (the library's own three-page entry has none).
void ShowAllPages(std::uint16_t applicationType, std::uint32_t flags)
{
    zl::ui::CVrelPropertySheet sheet("Dialing Properties");
    zl::dialing::CPPLocationSetup location;
    zl::dialing::CPPCardSetup card;
    zl::dialing::CPPModemSetup modems;
    location.SetOptions(applicationType, 0);
    card.SetOptions(applicationType, 0);
    modems.SetOptions(applicationType, flags);
    sheet.AddPage(&location);
    sheet.AddPage(&card);
    sheet.AddPage(&modems);
    sheet.DoModal();
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    const std::uint16_t type = args.contains(QStringLiteral("--data"))
                                   ? zl::dialing::kDataApplication
                                   : zl::dialing::kFaxApplication;
    const std::uint32_t flags = args.contains(QStringLiteral("--active"))
                                    ? zl::dialing::kUseTelephonyDialing
                                    : 0;
    if (args.contains(QStringLiteral("--insert")))
        ShowInHostSheet(type);
    else if (args.contains(QStringLiteral("--all")))
        ShowAllPages(type, flags);
    else if (args.contains(QStringLiteral("--modems")) || flags != 0)
        zl::dialing::doModemSetup(static_cast<QWidget*>(nullptr), type, flags);
    else
        zl::dialing::doDialingSetup(static_cast<QWidget*>(nullptr), type, 0);

    if (const std::string trouble = zl::dialing::DialStoreTrouble(); !trouble.empty()) {
        std::fprintf(stderr, "vreldialc-host: %s\n", trouble.c_str());
        return 1;
    }
    zl::dialing::CLocationData current;
    zl::dialing::getCurrentLocation(&current);
    std::printf("Current location: %s\n", current.name.c_str());
    return 0;
}
