/*
 * Cuts key paths at backslashes and folds names to ASCII upper case.
 */
#include "platform/registry/key_path.h"

namespace zl::reg {

// The parts are views into `path`, whose characters must outlive them.
std::vector<std::string_view> SplitKeyPath(std::string_view path)
{
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('\\', start);
        if (end == std::string_view::npos)
            end = path.size();
        if (end > start)
            parts.push_back(path.substr(start, end - start));
        // After the last part `end` is path.size(), so `start` passes it and the loop ends.
        start = end + 1;
    }
    return parts;
}

std::string FoldName(std::string_view name)
{
    std::string folded(name);
    for (char& c : folded) {
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    }
    return folded;
}

}  // namespace zl::reg
