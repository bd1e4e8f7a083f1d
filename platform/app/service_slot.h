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

// The slot of a service whose real one is a `Real`, made on first use and never destroyed: the
// application object, a static object too, still uses the services while the program ends.
template <typename Service, typename Real>
[[nodiscard]] ServiceSlot<Service>& LastingSlot()
{
    static auto* const slot = new ServiceSlot<Service>(*new Real);
    return *slot;
}

}  // namespace zl
