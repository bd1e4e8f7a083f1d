#pragma once

// CFtpApp: the program's application object. It describes the ftp:// URLs the program takes,
// the tip range, the document template with its frames, the tool bar's buttons, and what the
// command line asks for: an empty window, a site file, a site or folder URL, or a file URL
// that downloads in a background window while the main window stays hidden.

#include "browser/ui/file_properties_sheet.h"
#include "engine/prompts/dialog_login_prompt.h"
#include "engine/prompts/dialog_transfer_prompt.h"
#include "framework/app/ole_base_app.h"

namespace zl::browser {

// The program's menu bar, its accelerators and its commands' prompts, registered in the
// program's own module.
void RegisterFtpMenus();

class CFtpApp : public fw::COleBaseApp {
public:
    static constexpr unsigned kDocResourceId = 128;
    static constexpr int kFirstTipId = 9950001;
    static constexpr int kTipCount = 10;

    CFtpApp();
    ~CFtpApp() override;

    bool InitInstance() override;
    // The site and its windows go while the event loop's objects still exist.
    int ExitInstance() override;
    void GetToolBarInfo(int* bitmapId, const unsigned** buttonIds, int* count) override;
    // The About box, with the build's time and date.
    void OnAppAbout();
    // The tool bar "Main", when no saved layout loads.
    void CreateDefaultBars() override;

private:
    engine::DialogLoginPrompt m_loginPrompt;
    engine::DialogTransferPrompt m_transferPrompt;
    FilePropertiesSheet m_propertiesSheet;
};

}  // namespace zl::browser
