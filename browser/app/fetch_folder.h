#pragma once

// FetchFolder: the folder of our own into which a drag or a Copy fetches remote files before
// it hands their local copies to another program. It is made for one fetch, exclusively and
// readable by its owner only, under the temporary folder with a name nobody else can have
// chosen; a file's name is the last component of its remote name, so nothing is written
// outside it. The folder goes with its owner, or, when its files were handed to a program that
// may still be copying them, when this program ends.

#include <optional>
#include <string>
#include <string_view>

namespace zl::browser {

class FetchFolder {
public:
    FetchFolder() = default;
    ~FetchFolder();
    FetchFolder(const FetchFolder&) = delete;
    FetchFolder& operator=(const FetchFolder&) = delete;

    // Makes the folder, once; false (and a warning in the trace) when it cannot be made.
    bool Create();
    [[nodiscard]] bool Exists() const { return !m_path.empty(); }
    [[nodiscard]] const std::string& Path() const { return m_path; }

    // The local path of `remoteName` in the folder, with whatever stood there already
    // (a file or a link) removed so that the fetch writes a new file; none for a name that
    // leaves no file name of its own ("", ".", "..", a name ending in a separator). A name too
    // long for the file system is shortened on a whole character.
    [[nodiscard]] std::optional<std::string> TargetFor(std::string_view remoteName) const;

    // The folder stays until the program ends.
    void KeepUntilExit() { m_keep = true; }

    // The longest file name the folder takes, in bytes.
    static constexpr std::size_t kMaxName = 255;
    // `name` cut to at most `limit` bytes, never inside a UTF-8 character.
    [[nodiscard]] static std::string_view ShortenName(std::string_view name, std::size_t limit);

private:
    std::string m_path;
    bool m_keep = false;
};

}  // namespace zl::browser
