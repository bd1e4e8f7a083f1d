#pragma once

// What the compound-file code needs around libgsf: the library set up once, owning pointers to
// its objects, and a watch on the problems it reports while reading a file.

#include <gsf/gsf.h>

#include <memory>
#include <string>

namespace zl::gsf {

// Sets libgsf up on first use, and routes its log messages away from stderr to the debug log
// category "zl.storage", where the watch below counts them.
void Initialize();

struct Unref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <typename T>
using Ptr = std::unique_ptr<T, Unref>;

// Takes a GError's message and frees it; `fallback` when there is none.
std::string TakeMessage(GError* error, const char* fallback);

// Counts the warnings libgsf logs on this thread while the watch lives. libgsf reads on through
// many inconsistencies of a damaged file and only warns ("We might still be able to extract some
// data"); the reader refuses such a file instead.
class ProblemWatch {
public:
    ProblemWatch();
    ~ProblemWatch();
    ProblemWatch(const ProblemWatch&) = delete;
    ProblemWatch& operator=(const ProblemWatch&) = delete;

    [[nodiscard]] bool Reported() const;
    // The first problem reported, for the error message.
    [[nodiscard]] const std::string& FirstProblem() const;
};

}  // namespace zl::gsf
