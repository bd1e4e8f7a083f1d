#pragma once

// Where a service of the platform is found: the real one, unless a test has put another in its
// place.

namespace zl {

template <typename Service>
class ServiceSlot {
public:
    explicit ServiceSlot(Service& real) : m_real(real), m_current(&real) {}
    ServiceSlot(const ServiceSlot&) = delete;
    ServiceSlot& operator=(const ServiceSlot&) = delete;

    [[nodiscard]] Service& Get() const { return *m_current; }
    // Installs `replacement` (nullptr: the real one) and returns the one it replaces.
    Service* Set(Service* replacement)
    {
        Service* previous = m_current;
        m_current = replacement ? replacement : &m_real;
        return previous;
    }

private:
    Service& m_real;
    Service* m_current;
};

}  // namespace zl
