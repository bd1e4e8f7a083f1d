#pragma once

// The library's entry functions: the dialing pages in a sheet of the library's own or in the
// host's sheet. Every page loads its records from the dialing store when it is first shown and
// writes them back when the sheet is accepted; the sheet's result is not returned.
//
// The option words: the application type (1 fax, 2 data) and the flags, of which bit 0 asks
// for the system's own dialing dialog in place of the pages.

#include <cstdint>

class QWidget;

namespace zl::ui {
class CVrelPropertySheet;
}

namespace zl::dialing {

// Bit 0: the system's dialing dialog when there is telephony, else nothing. Otherwise the
// location and card pages in a sheet "Dialing Properties" over `parent` (nullptr: none).
void doDialingSetup(QWidget* parent, std::uint16_t applicationType, std::uint32_t flags);
// The two pages (none with bit 0) in the host's sheet, which is then shown. The pages are
// taken out of it again before the call returns.
void doDialingSetup(ui::CVrelPropertySheet* sheet, std::uint16_t applicationType,
                    std::uint32_t flags);

// New location and card pages appended to (inserted at `index` in) the host's sheet, nothing
// with bit 0. They are the host's until removeDialingSetup deletes them. An index past the end
// appends.
void addDialingSetup(ui::CVrelPropertySheet* sheet, std::uint16_t applicationType,
                     std::uint32_t flags);
void insertDialingSetup(ui::CVrelPropertySheet* sheet, int index, std::uint16_t applicationType,
                        std::uint32_t flags);
// Takes every location and card page out of the sheet and deletes it.
void removeDialingSetup(ui::CVrelPropertySheet* sheet);

// The modem list page in a sheet "Modem Setup" of its own over `parent`, or in the host's sheet
// (taken out again before the call returns).
void doModemSetup(QWidget* parent, std::uint16_t applicationType, std::uint32_t flags);
void doModemSetup(ui::CVrelPropertySheet* sheet, std::uint16_t applicationType,
                  std::uint32_t flags);

// The location, card and modem pages with default options (fax application, no flags), in a
// sheet "Dialing Properties" of their own or in the host's sheet (taken out again).
void doDialingModemSetup(QWidget* parent);
void doDialingModemSetup(ui::CVrelPropertySheet* sheet);

// Whether the dialing setup can be shown: always 1.
int isDialSetupAvailable();

}  // namespace zl::dialing
