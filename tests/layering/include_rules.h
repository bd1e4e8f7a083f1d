#pragma once

// Which file may include which: the layering the build keeps. platform <- framework <- engine
// <- browser; dialing and setup stand beside, on platform alone, and the resource module on
// platform and framework. Core folders (the parts that ship without widgets) include neither
// a UI folder nor a Qt Widgets header. Only tests include from tests/; benchmarks include
// product headers and their own.

#include <optional>
#include <string>
#include <string_view>

namespace zl::test {

struct SourceArea {
    std::string_view folder;  // the area's files: paths that begin with it
    int layer;                // -1: beside the layers, with its own list below
    bool core;                // ships without widgets
};

// The first match wins: sub-folders come before their folders. Each folder is of one kind: its
// files are all core or all UI, as its CMakeLists gives them to a core or a UI target.
inline constexpr SourceArea kAreas[] = {
    {"platform/ui/", 0, false},
    {"platform/", 0, true},
    {"framework/about/", 1, false},
    {"framework/app/", 1, false},
    {"framework/bars/", 1, false},
    {"framework/filedialogs/", 1, false},
    {"framework/frames/", 1, false},
    {"framework/helpdialog/", 1, false},
    {"framework/mail/", 1, false},
    {"framework/notedialog/", 1, false},
    {"framework/notify/", 1, false},
    {"framework/odlist/", 1, false},
    {"framework/olebase/", 1, false},
    {"framework/propsht/", 1, false},
    {"framework/textview/", 1, false},
    {"framework/", 1, true},
    {"engine/prompts/", 2, false},
    {"engine/", 2, true},
    {"browser/history/", 3, true},
    {"browser/listing/", 3, true},
    {"browser/roll/", 3, true},
    {"browser/tree/", 3, true},
    {"browser/url/", 3, true},
    {"browser/", 3, false},
    {"dialing/", -1, false},
    {"setup/", -1, false},
    {"resources/", -1, false},
    {"bench/", -1, false},
    {"tests/", -1, false},
};

inline const SourceArea* AreaOf(std::string_view path)
{
    for (const SourceArea& area : kAreas) {
        if (path.starts_with(area.folder))
            return &area;
    }
    return nullptr;
}

inline bool StartsWithAny(std::string_view path, std::initializer_list<std::string_view> folders)
{
    for (std::string_view folder : folders) {
        if (path.starts_with(folder))
            return true;
    }
    return false;
}

// Why `file` may not include `included` (a path from the source root, as the code writes
// it); none when it may. `widgetsHeader` tells that an angle-bracket include is a Qt Widgets
// header (`included` is then its name).
inline std::optional<std::string> IncludeViolation(std::string_view file, std::string_view included,
                                                   bool widgetsHeader)
{
    const SourceArea* from = AreaOf(file);
    if (!from)
        return std::nullopt;  // not a source of ours
    if (widgetsHeader) {
        if (from->core)
            return "a core folder includes the Qt Widgets header " + std::string(included);
        return std::nullopt;
    }
    // The meta-object code that the build makes for a source's own classes.
    if (included.ends_with(".moc"))
        return std::nullopt;
    const SourceArea* to = AreaOf(included);
    if (!to)
        return "includes " + std::string(included) + ", which is not a path from the source root";
    if (from->folder == "tests/")
        return std::nullopt;
    // Benchmarks start the same loopback servers as the tests; nothing else of tests/.
    if (to->folder == "tests/" &&
        !(file.starts_with("bench/") && included.starts_with("tests/fixtures/")))
        return "includes from tests/ outside the tests";
    if (from->core && !to->core)
        return "a core folder includes the UI folder " + std::string(to->folder);
    const std::string_view own = file.substr(0, file.find('/') + 1);
    if (included.starts_with(own))
        return std::nullopt;
    if (own == "bench/")
        return std::nullopt;  // any product header
    if (own == "dialing/" || own == "setup/") {
        if (to->layer == 0)
            return std::nullopt;
        return "dialing and setup stand on platform alone";
    }
    if (own == "resources/") {
        if (StartsWithAny(included, {"platform/", "framework/"}))
            return std::nullopt;
        return "the resource module stands on platform and framework";
    }
    if (to->layer < 0 || to->layer > from->layer)
        return "includes " + std::string(to->folder) + ", which stands above it";
    return std::nullopt;
}

}  // namespace zl::test
