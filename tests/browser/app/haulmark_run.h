#pragma once

// One start of the program inside a test: the application object with a command line, its
// InitApplication and InitInstance, and then the test spins the event loop. The start-up
// services, message boxes and help are fakes; the program's windows go with the object.

#include "browser/app/ftp_app.h"
#include "browser/app/ftp_doc.h"
#include "browser/app/main_frame.h"
#include "tests/framework/app/startup_fakes.h"
#include "tests/platform/ui/fakes/ui_fakes.h"

#include <memory>
#include <string>

namespace zl::test {

class HaulmarkRun {
public:
    HaulmarkRun();
    ~HaulmarkRun();

    // InitApplication, then `beforeInstance` (settings a test wants in place), then
    // InitInstance; false when either step failed.
    bool Start(const std::string& commandLine, const std::function<void()>& beforeInstance = {});

    [[nodiscard]] browser::CFtpApp& App() { return *m_app; }
    [[nodiscard]] browser::CMainFrame* Frame() const;
    [[nodiscard]] browser::CFtpDoc* Doc() const;
    // The file list's names, in their order.
    [[nodiscard]] std::vector<std::string> ListNames() const;
    // The log pane's whole text.
    [[nodiscard]] std::string LogText() const;

    FakeMessageBoxes boxes;
    RecordingHelp help;

private:
    std::unique_ptr<browser::CFtpApp> m_app;
};

}  // namespace zl::test
