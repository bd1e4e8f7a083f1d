#pragma once

// Where a downloaded file goes: into the download folder under the remote file's name, or
// where the user says in a Save As dialog, with a question before an existing file is replaced.

#include "framework/localfiles/local_paths.h"

#include <string>

class QWidget;

namespace zl::fw {

// In: *name is the remote file name. True: *name is the full local path to write. False: the
// user cancelled, and *name is the cleaned remote name. With prompt, or when the remote name
// leaves no usable local name, the Save As dialog opens. Only the remote name's last component
// is used, so a server's name never picks the folder. extensions and typeNames as for
// BuildFilter; a null parent means no owner window.
bool GetDownloadFileName(bool prompt, std::string* name, const std::string& title,
                         const std::string& extensions, const std::string& typeNames,
                         QWidget* parent);

}  // namespace zl::fw
