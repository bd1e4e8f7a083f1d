#pragma once

// Local file names made from names that came from elsewhere (a server, a document title).

#include <string>
#include <string_view>

namespace zl::fw {

// Removes, in place, control characters, bytes that are not UTF-8, and the eleven characters
// blank * ? " ' # % ; / \ : so that what is left can stand as one file name; letters beyond
// ASCII are kept whole.
void CleanFileName(std::string& name);

// The text after the last '/' or '\' of a remote name: a server's name never picks a folder.
[[nodiscard]] std::string_view LastNameComponent(std::string_view name);

// "", "." and ".." name no file of their own.
[[nodiscard]] bool IsUsableFileName(std::string_view name);

// The folder, the native separator unless it ends in one already (also when it is empty), and
// the name.
[[nodiscard]] std::string AddBackslash(std::string_view folder, std::string_view name);

}  // namespace zl::fw
