#pragma once

namespace zl::dialing {

// Registers the port page's picture in the library's module; needs the running application.
void RegisterWizardPicture();

}  // namespace zl::dialing
