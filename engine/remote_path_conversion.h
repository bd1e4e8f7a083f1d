#pragma once

// How the host writes remote paths, for the folder commands: the browser's listing parser of
// the site's host type implements it (the engine never sees the browser). Each conversion works
// in place.

#include <string>

namespace zl::engine {

class RemotePathConversion {
public:
    RemotePathConversion() = default;
    virtual ~RemotePathConversion() = default;
    RemotePathConversion(const RemotePathConversion&) = delete;
    RemotePathConversion& operator=(const RemotePathConversion&) = delete;

    // Back from the host form after the host refused to change to the folder.
    virtual void RevertFolderName(std::string& path) const = 0;
    // A folder as the browser shows it, to the form the host expects with CWD.
    virtual void ToHostFolderName(std::string& path) const = 0;
    // The path of a PWD reply, to the browser's form.
    virtual void FromHostPath(std::string& path) const = 0;
};

}  // namespace zl::engine
