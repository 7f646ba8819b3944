// A catalogue through every substitution: the input's first line is a page
// and a find text ("R2 4k7k1111"), its second a printed code, and each
// further line a resource string's number, a blank and its translation
// ("55 %1%1%1"). The lines become an MO catalogue the texts are read from;
// then every message and detail line the find and the code give must stay
// within a fixed multiple of the input, however the translations repeat
// their placeholders.
#include "checks.h"

#include "answers/answer.h"
#include "answers/find.h"
#include "answers/printed.h"
#include "i18n/catalogue.h"
#include "strings/colournames.h"
#include "strings/explain.h"
#include "strings/resourcestrings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

using namespace tavrix;

namespace {

// Shown text may grow by this factor over the input and the longest English
// text: enough for every placeholder each translation may hold, far below
// what placeholders filled into placeholders make.
constexpr std::size_t kGrowth = 16;
constexpr std::size_t kLongestEnglish = 256;

std::vector<std::string_view> Lines(std::string_view input) {
    std::vector<std::string_view> lines;
    while (!input.empty()) {
        const std::size_t end = std::min(input.find('\n'), input.size());
        lines.push_back(input.substr(0, end));
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    return lines;
}

void PutWord(std::string &image, std::size_t at, std::uint32_t word) {
    for (int i = 0; i < 4; ++i)
        image[at + std::size_t(i)] = static_cast<char>(word >> (8 * i));
}

// A little-endian MO image of the entries, with a hash table probed as
// gettext probes it.
std::string MoImage(std::vector<std::pair<std::string, std::string>> entries) {
    std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end(),
                              [](const auto &a, const auto &b) { return a.first == b.first; }),
                  entries.end());
    const auto count = static_cast<std::uint32_t>(entries.size());
    // The reader probes the slots the builder probed: any size serves.
    const std::uint32_t hashSize = 2 * count + 3;
    const std::size_t msgids = 28;
    const std::size_t translations = msgids + 8 * std::size_t{count};
    const std::size_t hash = translations + 8 * std::size_t{count};
    std::string image(hash + 4 * std::size_t{hashSize}, '\0');
    for (const auto &[at, word] : {std::pair{0, 0x950412deU},
                                   {8, count},
                                   {12, std::uint32_t(msgids)},
                                   {16, std::uint32_t(translations)},
                                   {20, hashSize},
                                   {24, std::uint32_t(hash)}})
        PutWord(image, std::size_t(at), word);
    for (std::uint32_t i = 0; i < count; ++i) {
        for (const auto &[table, text] :
             {std::pair{msgids, &entries[i].first}, {translations, &entries[i].second}}) {
            const std::size_t entry = table + 8 * std::size_t{i};
            PutWord(image, entry, static_cast<std::uint32_t>(text->size()));
            PutWord(image, entry + 4, static_cast<std::uint32_t>(image.size()));
            image += *text;
            image += '\0';
        }
        const std::uint32_t code = i18n::MoHash(entries[i].first);
        std::uint32_t slot = code % hashSize;
        for (std::uint32_t probe = 0; probe < hashSize; ++probe) {
            const std::size_t at = hash + 4 * std::size_t{slot};
            if (image.compare(at, 4, std::string(4, '\0')) == 0) {
                PutWord(image, at, i + 1);
                break;
            }
            slot = (slot + 1 + code % (hashSize - 2)) % hashSize;
        }
    }
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    const std::vector<std::string_view> lines = Lines(input);
    if (lines.empty())
        return 0;

    auto texts = strings::ResourceStrings();
    std::vector<std::pair<std::string, std::string>> entries;
    for (std::size_t i = 2; i < lines.size(); ++i) {
        const std::string_view line = lines[i];
        const std::size_t blank = line.find(' ');
        if (blank == std::string_view::npos || blank == 0 || blank > 3)
            continue;
        std::size_t number = 0;
        for (const char c : line.substr(0, blank))
            number = 10 * number + std::size_t(c >= '0' && c <= '9' ? c - '0' : 0);
        entries.emplace_back(texts[number % texts.size()].englishDefault,
                             std::string(line.substr(blank + 1)));
    }
    for (i18n::ResourceString &string : texts)
        string.current = string.englishDefault;
    i18n::Catalogue catalogue;
    if (!entries.empty() && catalogue.Parse(MoImage(std::move(entries))))
        i18n::ApplyCatalogue(catalogue, texts);

    const std::size_t bound = kGrowth * (size + kLongestEnglish);
    const auto require = [&](const std::string &shown) {
        codes::fuzz::Require(shown.size() <= bound, "a shown text is bounded", input);
    };
    const auto names = strings::ColourNameTexts();
    for (const std::string &name : names)
        require(name);

    // The find field's messages and the details of what it finds.
    const auto [page, text] = codes::fuzz::SplitPage(lines[0]);
    if (page) {
        const answers::FindOutcome found = answers::FindValue(*page, text);
        for (const std::string &line : answers::FindStatus(found))
            require(line);
        for (std::size_t i = 0; i < found.matches.size() && i < 4; ++i)
            for (const std::string &line :
                 answers::AnswerFor(*page, found.matches[i], names).details)
                require(line);
    }

    // The printed-code dialog's line and details, for each kind and none.
    if (lines.size() > 1) {
        for (const std::optional<codes::Family> kind :
             {std::optional<codes::Family>{}, std::optional{codes::Family::Resistor},
              std::optional{codes::Family::Capacitor}, std::optional{codes::Family::Inductor}}) {
            const answers::PrintedOutcome outcome = answers::ReadPrinted(kind, lines[1], names);
            require(answers::ShownLine(outcome, lines[1]));
            for (const std::string &line : outcome.details)
                require(line);
        }
    }
    return 0;
}
