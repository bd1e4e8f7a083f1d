// vreldialc-host: shows the dialing pages on the user's dialing store, as the maker's host
// programs do.
//
//   vreldialc-host            the library's own sheet (doDialingSetup)
//   vreldialc-host --insert   the pages inserted into a sheet of the host's own
//   vreldialc-host --data     the same for a data application (no modem choice)

#include "dialing/default_location.h"
#include "dialing/dialing_ids.h"
#include "dialing/setup.h"
#include "platform/ui/dialog_builder.h"
#include "platform/ui/vrel_property_page.h"
#include "platform/ui/vrel_property_sheet.h"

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

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments().mid(1);
    const std::uint16_t type =
        args.contains(QStringLiteral("--data")) ? zl::dialing::kDataApplication
                                                : zl::dialing::kFaxApplication;
    if (args.contains(QStringLiteral("--insert")))
        ShowInHostSheet(type);
    else
        zl::dialing::doDialingSetup(static_cast<QWidget*>(nullptr), type, 0);

    zl::dialing::CLocationData current;
    zl::dialing::getCurrentLocation(&current);
    std::printf("Current location: %s\n", current.name.c_str());
    return 0;
}
