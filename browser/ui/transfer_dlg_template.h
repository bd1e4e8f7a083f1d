#pragma once

// The controls of the transfer progress dialog (template 143): the animation, the file name,
// the progress bar, the byte count and Cancel.

class QWidget;

namespace zl::browser {

inline constexpr unsigned kTransferDialogTemplate = 143;
inline constexpr int kTransferProgressId = 1022;
inline constexpr int kTransferAnimationId = 1023;
inline constexpr int kTransferFileNameId = 1024;
inline constexpr int kTransferBytesId = 1026;

void BuildTransferDialog(QWidget* dialog);

}  // namespace zl::browser
