#pragma once

namespace zl::browser {

// Sets a flag for the length of a scope, also when the scope is left by a data-exchange
// failure: a window's "the program is changing its controls" guard.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : m_flag(flag) { m_flag = true; }
    ~ScopedFlag() { m_flag = false; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& m_flag;
};

}  // namespace zl::browser
