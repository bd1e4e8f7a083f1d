// A listing of one host type (ZEPHLINE_FUZZ_HOST_TYPE), whole and in the chunks the input
// chooses: both give the same entries, the texts the list was given stay valid until the
// listing ends, the tuned date search agrees with the word-by-word one on every line, and a
// mode read from a listing line reads back as the line shows it.

#include "browser/listing/listing_parser.h"
#include "browser/listing/listing_parser_for_host.h"
#include "browser/listing/listing_text.h"
#include "browser/listing/ls_date_field.h"
#include "browser/listing/unix_mode.h"
#include "tests/browser/memory_folder_tree.h"
#include "tests/browser/plain_ls_date_field.h"
#include "tests/fuzz/fuzz_check.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#ifndef ZEPHLINE_FUZZ_HOST_TYPE
#error "ZEPHLINE_FUZZ_HOST_TYPE names the listing format"
#endif

namespace {

using namespace zl;

// Keeps copies of the texts, and the views as given, which must still read the same when
// the listing has ended.
class CheckingList : public browser::FileListSink {
public:
    struct Item {
        browser::ListItemKind kind;
        std::string name, sizeText;
        std::int64_t size;
        std::optional<std::string> dateText, rawLine;

        bool operator==(const Item&) const = default;
    };

    void AddItem(browser::ListItemKind kind, std::string_view name,
                 const std::optional<std::string_view>& shownSize, std::int64_t size,
                 const std::optional<std::string_view>& dateText,
                 const std::optional<std::string_view>& rawLine) override
    {
        const std::string_view sizeText = shownSize.value_or("");
        items.push_back({kind, std::string(name), std::string(sizeText), size,
                         dateText ? std::optional<std::string>(*dateText) : std::nullopt,
                         rawLine ? std::optional<std::string>(*rawLine) : std::nullopt});
        views.push_back({name, sizeText, dateText, rawLine});
    }

    // Reads the views again and compares them with the copies taken on arrival. A text that
    // pointed into a chunk would by now refer to a destroyed string, so it reads differently or a
    // sanitizer reports the read.
    void CheckViews() const
    {
        for (std::size_t i = 0; i < items.size(); ++i) {
            const View& view = views[i];
            zl::fuzz::Check(items[i].name == view.name && items[i].sizeText == view.sizeText &&
                                items[i].dateText == view.dateText &&
                                items[i].rawLine == view.rawLine,
                            "the list's texts outlive the chunks");
        }
    }

    std::vector<Item> items;

private:
    struct View {
        std::string_view name, sizeText;
        std::optional<std::string_view> dateText, rawLine;
    };
    std::vector<View> views;
};

std::vector<CheckingList::Item> Parse(const std::vector<std::string_view>& chunks)
{
    test::MemoryFolderTree tree;
    const browser::TreeItem root = tree.AddRoot("host");
    (void)tree.InsertFolder(root, "/", std::make_unique<browser::FolderNode>());
    const browser::TreeItem folder = tree.Child(root, "/");
    CheckingList list;
    auto parser = browser::MakeListingParser(
        static_cast<zl::engine::HostType>(ZEPHLINE_FUZZ_HOST_TYPE));
    parser->Begin(tree, list, folder);
    for (std::string_view chunk : chunks) {
        // Each chunk lives only while it is parsed, as the engine's buffer does.
        const std::string copy(chunk);
        (void)parser->ProcessData(copy, false);
    }
    (void)parser->ProcessData({}, true);
    parser->End();
    list.CheckViews();
    return std::move(list.items);
}

// Cuts the payload at line feeds itself, apart from any parser, so the searches also see lines
// that a parser might skip.
void CheckDateSearch(std::string_view payload)
{
    // With <= an empty payload is still checked as one empty line, and so is the end after a final
    // line feed: for "a\n" begin goes 0, 2, 3, giving "a" and "". Without a final line feed, end
    // is the size and begin passes it at once.
    for (std::size_t begin = 0; begin <= payload.size();) {
        std::size_t end = payload.find('\n', begin);
        if (end == std::string_view::npos)
            end = payload.size();
        const std::string_view line = browser::TrimLineEnd(payload.substr(begin, end - begin));
        const std::optional<browser::LsDateField> tuned = browser::FindLsDateField(line);
        const std::optional<browser::LsDateField> plain = test::PlainLsDateField(line);
        // Has to come before the field comparison, which dereferences plain after testing tuned
        // alone.
        zl::fuzz::Check(tuned.has_value() == plain.has_value(), "the date searches agree");
        if (tuned) {
            zl::fuzz::Check(tuned->dateBegin == plain->dateBegin &&
                                tuned->dateEnd == plain->dateEnd &&
                                tuned->nameBegin == plain->nameBegin && tuned->size == plain->size,
                            "the date searches agree");
        }
        begin = end + 1;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const zl::fuzz::ChunkedInput input(data, size);
    const std::vector<CheckingList::Item> whole = Parse({input.payload});
    zl::fuzz::Check(Parse(input.Chunks()) == whole, "whole and chunked give the same entries");
    if (ZEPHLINE_FUZZ_HOST_TYPE <= 2)
        CheckDateSearch(input.payload);
    for (const CheckingList::Item& item : whole) {
        const std::optional<zl::browser::UnixMode> mode =
            item.rawLine ? zl::browser::ListingLineMode(*item.rawLine) : std::nullopt;
        if (mode)
            zl::fuzz::Check(
                zl::browser::ModeCharacters(*mode) ==
                    item.rawLine->substr(zl::browser::kModeOffset, zl::browser::kModeLength),
                "a mode reads back as its line shows it");
    }
    return 0;
}
