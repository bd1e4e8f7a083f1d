#pragma once

#include <string>
#include <vector>

// Collects the debug trace lines written while it lives, with the zl.* categories turned on.
class TraceCapture {
public:
    TraceCapture();
    ~TraceCapture();
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    [[nodiscard]] const std::vector<std::string>& lines() const;
    void clear();
};
