// The splitter pane's own rules: request records freed once, a folder fill that stops when
// what it walks goes away, and the root that cannot be chosen while it has a folder.

#include "browser/app/view_base.h"
#include "browser/app/ole_frame.h"
#include "browser/listing/listing_parser.h"
#include "browser/panes/dlist.h"
#include "browser/panes/flist.h"
#include "platform/ui/services/screenshot.h"
#include "tests/browser/app/haulmark_run.h"
#include "tests/framework/olebase/test_container.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <string>

namespace zl::test {
namespace {

using browser::RequestContext;
using browser::ViewBase;

TEST(ViewBaseTest, RequestRecordsAreFreedOnceAtTheirLastReport)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ViewBase& view = run.Frame()->m_wndView;

    // A store with a refresh carries its record twice: the second report frees it.
    RequestContext* store = view.MakeTransferRequest(nullptr, nullptr, nullptr, nullptr, true);
    store->carriers = 2;
    const engine::Request storeRequest = store->AsRequest();
    view.FreeRequest(false, storeRequest);
    EXPECT_NE(view.FindRequest(storeRequest), nullptr);
    view.FreeRequest(false, storeRequest);
    EXPECT_EQ(view.FindRequest(storeRequest), nullptr);

    // A failed store takes its listing with it unreported: the failure frees the record, and a
    // stray report afterwards finds nothing to free.
    RequestContext* failed = view.MakeTransferRequest(nullptr, nullptr, nullptr, nullptr, true);
    failed->carriers = 2;
    const engine::Request failedRequest = failed->AsRequest();
    view.FreeRequest(true, failedRequest);
    EXPECT_EQ(view.FindRequest(failedRequest), nullptr);
    view.FreeRequest(false, failedRequest);

    // A group withdrawn before it ran reports no command: its leaving frees the record.
    RequestContext* plain = view.MakePlainRequest();
    plain->groupId = 7;
    const engine::Request plainRequest = plain->AsRequest();
    view.OnGroupLeft(6, true);
    EXPECT_NE(view.FindRequest(plainRequest), nullptr);
    view.OnGroupLeft(7, true);
    EXPECT_EQ(view.FindRequest(plainRequest), nullptr);
}

TEST(ViewBaseTest, AFolderFillStopsWhenTheTreeIsClearedMeanwhile)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ViewBase& view = run.Frame()->m_wndView;
    browser::DList* tree = view.GetTree();
    browser::FList* list = view.GetFileList();
    const std::string host = "127.0.0.1";
    view.OnConnectState(true, &host);
    const browser::TreeItem top = tree->FindPath("/");
    ASSERT_NE(top, 0u);

    std::string listing;
    for (int i = 0; i < 1000; ++i)
        listing += "-rw-r--r--   1 owner    group        1234 Jan  1 12:00 file" +
                   std::to_string(i) + ".txt\r\n";
    run.Doc()->CreateListingParser();
    browser::ListingParser& parser = *run.Doc()->GetParser();
    parser.Begin(tree->Store(), *list, top);
    parser.ProcessData(listing, true);
    parser.End();
    list->DeleteAll();

    // The message pump runs while the list fills; what it runs clears the tree.
    bool cleared = false;
    QTimer::singleShot(0, [&] {
        view.ClearTree();
        cleared = true;
    });
    view.ShowFolder(top, true);
    EXPECT_TRUE(cleared);
    EXPECT_EQ(view.CurrentItem(), 0u);
    EXPECT_EQ(list->GetItemCount(), 0);

    // Undisturbed, the fill shows every file.
    view.OnConnectState(true, &host);
    const browser::TreeItem again = tree->FindPath("/");
    parser.Begin(tree->Store(), *list, again);
    parser.ProcessData(listing, true);
    parser.End();
    list->DeleteAll();
    view.ShowFolder(again, true);
    EXPECT_EQ(list->GetItemCount(), 1000);
}

TEST(ViewBaseTest, TheRootIsRefusedWhileItHasAFolder)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    ViewBase& view = run.Frame()->m_wndView;
    browser::DList* tree = view.GetTree();
    const std::string host = "127.0.0.1";
    view.OnConnectState(true, &host);
    const browser::TreeItem top = tree->FindPath("/pub");
    ASSERT_NE(top, 0u);
    view.ShowFolder(top, true);
    EXPECT_FALSE(tree->SelectItem(tree->GetRootItem()));
    EXPECT_EQ(tree->GetSelectedItem(), top);
    // Showing the root shows its first folder.
    view.ShowFolder(tree->GetRootItem(), true);
    EXPECT_EQ(view.CurrentItem(), tree->Store().FirstChild(tree->GetRootItem()));
}

TEST(InPlaceFrameTest, ShowsTheSameThreePanesAndStandsInForTheMainWindow)
{
    HaulmarkRun run;
    ASSERT_TRUE(run.Start(""));
    browser::CFtpDoc* doc = run.Doc();
    fw::TestContainer container;
    container.Frame()->show();
    doc->SetClientSite(&container, true);
    ASSERT_TRUE(doc->ActivateInPlace());
    auto* frame = dynamic_cast<browser::COleFrame*>(doc->GetInPlaceFrame());
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(doc->GetMainSplitter(), &frame->m_wndSplitter);
    EXPECT_EQ(doc->GetSplitter(), &frame->m_wndView);
    EXPECT_NE(frame->m_wndSplitter.GetLog(), nullptr);
    EXPECT_NE(frame->m_wndView.GetTree(), nullptr);
    EXPECT_NE(frame->m_wndView.GetFileList(), nullptr);
    ui::SaveShot(container.Frame(), "container");
    doc->DeactivateInPlace();
    EXPECT_EQ(doc->GetSplitter(), &run.Frame()->m_wndView);
    doc->SetClientSite(nullptr, false);
}

}  // namespace
}  // namespace zl::test
