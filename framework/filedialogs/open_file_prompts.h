#pragma once

// The Open prompts for local files. A null parent means no owner window.

#include <string>
#include <vector>

class QWidget;

namespace zl::fw {

// Several files of one folder: on true, *names holds each chosen name followed by "|" and
// *folder their folder (without a trailing separator unless it is the root); both are ""
// otherwise. extensions and typeNames as for BuildFilter.
bool PromptOpenFiles(std::string* names, std::string* folder, const std::string& title,
                     const std::string& extensions, const std::string& typeNames, QWidget* parent);
// Several files, each as its full path: a name may hold "|" here, so no joined list.
bool PromptOpenFilePaths(std::vector<std::string>* paths, const std::string& title,
                         const std::string& extensions, const std::string& typeNames,
                         QWidget* parent);
// One file; *path is the initial name, and the chosen full path on true.
bool PromptOpenFile(std::string* path, const std::string& title, const std::string& extensions,
                    const std::string& typeNames, QWidget* parent);

}  // namespace zl::fw
