#pragma once

// A remembered password as a record holds it: its text, and whether it is still missing (the
// archive's field was empty and the secret store has not given it yet, nor has the user typed
// it). A missing password asks for nothing to be overwritten: copying one record's password into
// another goes through TakeUnlessPending, so that an answer the store gave the target meanwhile
// is kept.

#include <string>
#include <utility>

namespace zl::engine {

struct RememberedPassword {
    std::string text;
    bool missing = false;

    // Takes `from`'s password unless `from` is still waiting for it.
    void TakeUnlessPending(const RememberedPassword& from)
    {
        if (!from.missing)
            *this = from;
    }
    // A password given by the store or typed by the user.
    void Give(std::string value)
    {
        text = std::move(value);
        missing = false;
    }

    bool operator==(const RememberedPassword&) const = default;
};

}  // namespace zl::engine
