#include "browser/ui/transfer_dlg_template.h"

#include "platform/ui/controls/win_codes.h"
#include "platform/ui/dialogs/dialog_builder.h"

namespace zl::browser {

namespace {

// The file name's width, into which a long path is shortened.
constexpr int kFileNameWidth = 300;

}  // namespace

void BuildTransferDialog(QWidget* dialog)
{
    ui::DialogBuilder b(dialog, "Transfering...");
    b.Anim(kTransferAnimationId)->setFixedSize(kFileNameWidth, 50);
    b.Text(kTransferFileNameId, "")->setFixedWidth(kFileNameWidth);
    b.Progress(kTransferProgressId)->setFixedWidth(kFileNameWidth);
    b.Text(kTransferBytesId, "")->setFixedWidth(kFileNameWidth);
    b.Buttons({{ui::IDCANCEL, "Cancel", true}});
}

}  // namespace zl::browser
