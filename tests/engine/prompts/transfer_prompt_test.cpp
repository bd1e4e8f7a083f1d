#include "engine/prompts/dialog_transfer_prompt.h"
#include "engine/retr_command.h"
#include "platform/ui/controls/win_codes.h"
#include "tests/platform/ui/fakes/ui_fakes.h"
#include "tests/support/qt_app.h"

#include <gtest/gtest.h>

namespace zl::engine {
namespace {

// The Save As proposes the remote name's last part, cleaned; its choice becomes the local
// name, and Cancel gives no name.
TEST(DialogTransferPrompt, AsksTheSaveAsAndShowsTheOpenFailure)
{
    zl::test::qtApp();
    zl::test::FakeFileDialogs dialogs;
    zl::test::FakeMessageBoxes boxes;
    DialogTransferPrompt prompt;

    dialogs.Expect({true, {"/tmp/chosen.bin"}, 1});
    std::string name = "pub/../remote file.bin";
    EXPECT_TRUE(prompt.AskDownloadName(name));
    EXPECT_EQ(name, "/tmp/chosen.bin");
    ASSERT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(dialogs.requests[0].kind, ui::FileDialogRequest::Kind::SaveAs);
    EXPECT_EQ(dialogs.requests[0].fileName.find('/'), std::string::npos);

    dialogs.Expect({false, {}, 0});
    std::string cancelled = "other.bin";
    EXPECT_FALSE(prompt.AskDownloadName(cancelled));

    boxes.Expect("Could not open file!", ui::IDOK);
    prompt.ShowOpenFailure(RetrCommand::kOpenFailure);
    EXPECT_TRUE(boxes.AllUsed());
}

}  // namespace
}  // namespace zl::engine
