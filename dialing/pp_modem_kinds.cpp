/*
 * Gives three record-less modem pages their dialogs and run-time classes, and registers them
 * during start-up so that they can be created through their class descriptions.
 */
#include "dialing/pp_modem_kinds.h"

#include "dialing/dialing_ids.h"
#include "platform/module/module_table.h"

namespace zl::dialing {

namespace {

// The run-time class of a page that is built with no record.
template <typename Page>
const ui::VrelRuntimeClass& PageClass(const char* name)
{
    // Each Page type has its own static, so the three pages do not share a description. The name
    // is used on the first call for that type and ignored afterwards.
    static const ui::VrelRuntimeClass cls{name, &ui::CVrelPropertyPage::RuntimeClass(),
                                          []() -> ui::CVrelPropertyPage* { return new Page; }};
    return cls;
}

// Calling RuntimeClass() here builds the description on demand, so registration does not depend on
// an earlier initialization.
const ui::VrelClassRegistration pager{CPPModemPager::RuntimeClass()};
const ui::VrelClassRegistration cellular{CPPModemCellular::RuntimeClass()};
const ui::VrelClassRegistration voice{CPPModemVoice::RuntimeClass()};

}  // namespace

CPPModemPager::CPPModemPager() : CVrelPropertyPage(IDD_MODEM_PAGER, LinkedLibraryModule())
{
}

const ui::VrelRuntimeClass& CPPModemPager::RuntimeClass()
{
    return PageClass<CPPModemPager>("CPPModemPager");
}

CPPModemCellular::CPPModemCellular() : CVrelPropertyPage(IDD_MODEM_CELLULAR, LinkedLibraryModule())
{
}

const ui::VrelRuntimeClass& CPPModemCellular::RuntimeClass()
{
    return PageClass<CPPModemCellular>("CPPModemCellular");
}

CPPModemVoice::CPPModemVoice() : CVrelPropertyPage(IDD_MODEM_VOICE, LinkedLibraryModule())
{
}

const ui::VrelRuntimeClass& CPPModemVoice::RuntimeClass()
{
    return PageClass<CPPModemVoice>("CPPModemVoice");
}

}  // namespace zl::dialing
