/*
 * Runs the browser program inside a test and reads its window back as plain text. The constructor
 * prepares Qt and the fakes, Start initialises the application, and the destructor ends it. The
 * accessors look up the frame anew on each call, so they also work after the window has closed.
 */
#include "tests/browser/app/haulmark_run.h"

#include "browser/panes/flist.h"
#include "browser/ui/main_comm_log.h"
#include "framework/textstore/text_store.h"
#include "tests/support/qt_app.h"

#include <QCoreApplication>

namespace zl::test {

HaulmarkRun::HaulmarkRun()
{
    // Qt and the start-up fakes must be in place before the application object is made.
    qtApp();
    FakeStartup::Install();
    m_app = std::make_unique<browser::CFtpApp>();
}

HaulmarkRun::~HaulmarkRun()
{
    m_app->ExitInstance();
    m_app.reset();
    // Windows closed with deleteLater wait for an event loop; this deletes them now, before the
    // next test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool HaulmarkRun::Start(const std::string& commandLine, const std::function<void()>& beforeInstance)
{
    m_app->m_lpCmdLine = commandLine;
    if (!m_app->InitApplication())
        return false;
    if (beforeInstance)
        beforeInstance();
    return m_app->InitInstance();
}

// Null when there is no main window or it is of another type.
browser::CMainFrame* HaulmarkRun::Frame() const
{
    return dynamic_cast<browser::CMainFrame*>(m_app->GetMainWnd());
}

browser::CFtpDoc* HaulmarkRun::Doc() const
{
    browser::CMainFrame* frame = Frame();
    return frame != nullptr ? dynamic_cast<browser::CFtpDoc*>(frame->GetActiveDocument()) : nullptr;
}

std::vector<std::string> HaulmarkRun::ListNames() const
{
    std::vector<std::string> names;
    browser::CMainFrame* frame = Frame();
    const browser::FList* list = frame != nullptr ? frame->m_wndView.GetFileList() : nullptr;
    for (int i = 0; list != nullptr && i < list->GetItemCount(); ++i)
        names.push_back(list->GetItemText(i, browser::FList::kName));
    return names;
}

// Without a window the text is empty, the same as for an empty log.
std::string HaulmarkRun::LogText() const
{
    browser::CMainFrame* frame = Frame();
    const browser::MainCommLog* log = frame != nullptr ? frame->m_wndSplitter.GetLog() : nullptr;
    std::string text;
    for (int i = 0; log != nullptr && i < log->GetLineCount(); ++i)
        text += fw::ToUtf8(log->Store().GetLineText(i)) + "\n";
    return text;
}

}  // namespace zl::test
