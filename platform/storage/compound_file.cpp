#include "platform/storage/compound_file.h"

#include "platform/storage/gsf_library.h"

#include <gsf/gsf-infile-impl.h>

#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace zl {

namespace {

constexpr char kContents[] = "Contents";
constexpr std::array<std::uint8_t, 8> kSignature = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};

bool Fail(std::string* error, const std::string& path, const std::string& reason)
{
    if (error)
        *error = path + ": " + reason;
    return false;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (g_ascii_tolower(a[i]) != g_ascii_tolower(b[i]))
            return false;
    return true;
}

// The index of the child called `name`, or -1. Names in a compound file compare without case, as
// OLE compares them.
int FindChild(GsfInfile* storage, std::string_view name)
{
    const int count = gsf_infile_num_children(storage);
    for (int i = 0; i < count; ++i) {
        const char* childName = gsf_infile_name_by_index(storage, i);
        if (childName && SameNameIgnoringCase(childName, name))
            return i;
    }
    return -1;
}

bool HasSignature(GsfInput* input)
{
    const guint8* head = gsf_input_read(input, kSignature.size(), nullptr);
    return head && std::memcmp(head, kSignature.data(), kSignature.size()) == 0;
}

}  // namespace

std::optional<CompoundFile> ReadCompoundFile(const std::string& path, std::string* error)
{
    gsf::Initialize();
    gsf::ProblemWatch watch;
    const auto damaged = [&](const std::string& reason) {
        Fail(error, path, "the compound file is damaged (" + reason + ")");
        return std::nullopt;
    };

    // Opening a pipe or a device would wait for its other side.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
        Fail(error, path, "not a file");
        return std::nullopt;
    }
    GError* gerror = nullptr;
    gsf::Ptr<GsfInput> input(gsf_input_stdio_new(path.c_str(), &gerror));
    if (!input) {
        Fail(error, path, gsf::TakeMessage(gerror, "cannot be opened"));
        return std::nullopt;
    }
    if (!HasSignature(input.get())) {
        Fail(error, path, "not a compound file");
        return std::nullopt;
    }
    gsf::Ptr<GsfInfile> root(gsf_infile_msole_new(input.get(), &gerror));
    if (!root)
        return damaged(gsf::TakeMessage(gerror, "unreadable header"));

    CompoundFile file;
    std::array<std::uint8_t, 16> classId{};
    if (!gsf_infile_msole_get_class_id(GSF_INFILE_MSOLE(root.get()), classId.data()))
        return damaged("no class id");
    file.classId = ClsidFromStorageBytes(classId);

    const int index = FindChild(root.get(), kContents);
    if (index < 0) {
        Fail(error, path, "the compound file has no stream \"Contents\"");
        return std::nullopt;
    }
    // The class's own function hands the error back; gsf_infile_child_by_index prints it to stderr.
    const auto* infileClass = GSF_INFILE_CLASS(G_OBJECT_GET_CLASS(root.get()));
    gsf::Ptr<GsfInput> stream(infileClass->child_by_index(root.get(), index, &gerror));
    if (!stream)
        return damaged(gsf::TakeMessage(gerror, "\"Contents\" cannot be read"));
    if (gsf_infile_num_children(GSF_INFILE(stream.get())) >= 0) {
        Fail(error, path, "\"Contents\" is a storage, not a stream");
        return std::nullopt;
    }
    const gsf_off_t size = gsf_input_size(stream.get());
    if (size < 0)
        return damaged("stream size");
    file.contents.resize(static_cast<std::size_t>(size));
    if (size > 0 &&
        !gsf_input_read(stream.get(), static_cast<std::size_t>(size), file.contents.data()))
        return damaged("\"Contents\" is cut short");
    if (watch.Reported())
        return damaged(watch.FirstProblem());
    return file;
}

namespace {

// libgsf gives a new file the mode 0666 less the umask in force when the output is created; a
// narrower umask for that moment makes the file owner-only from the start, with no moment at
// which others could read it. (libgsf itself changes the umask in the same call.)
GsfOutput* CreateOutput(const std::string& path, FilePermissions permissions, GError** error)
{
    if (permissions == FilePermissions::standard)
        return gsf_output_stdio_new(path.c_str(), error);
    const mode_t saved = umask(077);
    GsfOutput* output = gsf_output_stdio_new(path.c_str(), error);
    umask(saved);
    return output;
}

}  // namespace

bool WriteCompoundFile(const std::string& path, const CompoundFile& file,
                       FilePermissions permissions, std::string* error)
{
    gsf::Initialize();
    // libgsf gives the new file the mode of the file it replaces: a file that others can read
    // is narrowed first, so that the secret is never readable by them, not even for a moment.
    struct stat existing {};
    if (permissions == FilePermissions::ownerOnly && stat(path.c_str(), &existing) == 0 &&
        (existing.st_mode & (S_IRWXG | S_IRWXO)) != 0 &&
        chmod(path.c_str(), S_IRUSR | S_IWUSR) != 0)
        return Fail(error, path, std::string("cannot be made private: ") + std::strerror(errno));
    GError* gerror = nullptr;
    // The stdio output writes a temporary file beside `path`; its close renames it over `path`,
    // or, when the output has an error, removes it and leaves `path` alone.
    gsf::Ptr<GsfOutput> sink(CreateOutput(path, permissions, &gerror));
    if (!sink)
        return Fail(error, path, gsf::TakeMessage(gerror, "cannot be created"));
    gsf::Ptr<GsfOutfile> root(gsf_outfile_msole_new(sink.get()));

    const std::array<std::uint8_t, 16> classId = ClsidToStorageBytes(file.classId);
    bool written = gsf_outfile_msole_set_class_id(GSF_OUTFILE_MSOLE(root.get()), classId.data());
    gsf::Ptr<GsfOutput> stream(gsf_outfile_new_child(root.get(), kContents, FALSE));
    if (stream) {
        written = written &&
                  (file.contents.empty() ||
                   gsf_output_write(stream.get(), file.contents.size(), file.contents.data()));
        written = gsf_output_close(stream.get()) && written;
    } else {
        written = false;
    }
    if (!written)
        gsf_output_set_error(sink.get(), 0, "\"Contents\" could not be written");
    // Closing the root writes the directory and the allocation tables and closes the sink.
    const bool closed = gsf_output_close(GSF_OUTPUT(root.get()));
    if (!closed && !gsf_output_is_closed(sink.get())) {
        // The root gave up before it reached the sink: the sink must not rename a partial file.
        gsf_output_set_error(sink.get(), 0, "the compound file could not be completed");
        gsf_output_close(sink.get());
    }
    if (const GError* sinkError = gsf_output_error(sink.get()))
        return Fail(error, path, sinkError->message ? sinkError->message : "cannot be written");
    if (!written || !closed)
        return Fail(error, path, "cannot be written");
    return true;
}

}  // namespace zl
