// tavrix-decode: every page of the window from the command line, and the way
// back from a value to the bands. Only the Qt-free core, so it starts at once.
#include "answers/answer.h"
#include "answers/find.h"
#include "answers/items.h"
#include "codes/lookup.h"
#include "drawing/drawings.h"
#include "json.h"
#include "printed.h"
#include "strings/colournames.h"
#include "strings/explain.h"
#include "strings/pagetexts.h"

#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::decode {
namespace {

using codes::PageInfo;
using codes::Selection;

constexpr std::string_view Program = "tavrix-decode";

// Exit statuses.
constexpr int Found = 0;
constexpr int NothingFound = 1;
constexpr int Wrong = 2;

constexpr std::string_view Usage =
    R"(Usage: tavrix-decode [--details] [--json] PAGE ITEM...
       tavrix-decode [--details] [--json] --find PAGE VALUE [REST]
       tavrix-decode --svg PAGE ITEM...
       tavrix-decode [--details] [--json] --code [R|C|L] CODE
       tavrix-decode --list [PAGE]
       tavrix-decode [--details] [--json] --batch
       tavrix-decode -h | --help | --version

Decodes the colour bands of a component as the Tavrix window does, and finds
the bands that give a value.

  PAGE ITEM...   the result line for those items, one per band in band order:
                 colour names (black ... white, silver, gold, viola, gray,
                 pink, "no band"; also violet, grey, none and -) or, on C5,
                 the digits 0 to 9 and the letters C D F G J K M Z
  --find PAGE VALUE [REST]
                 every selection whose line shows that value (and the rest),
                 as parts are marked: its items, a tab, its line. VALUE as in
                 4700, 4k7, 4.7kohm, 0R22, 2M2, 100n, 2.2uF, 4p7, 270uH,
                 1N4148, 4148B; a bare number is in the page's unit (ohm,
                 pF, uF on C4, uH); on C5 also the printed code, 104K.
                 REST as the line shows it: a tolerance (5%, 0.25pF,
                 -20% +80%), a coefficient (100ppm, TC: -30), a voltage
                 (500V); the whole line finds exactly its selections
  --svg PAGE ITEM...
                 the page's drawing in those colours, as SVG
  --code [R|C|L] CODE
                 reads a code printed on a resistor, capacitor or inductor:
                 472, 4701, 4R7, 01C; 104K, 2A104J, 4n7, 0.1, 104K 250V;
                 101, 47N. The kind may be left out where the code settles it
  --list [PAGE]  the bands of every page (or of one) and the items of each
  --batch        reads PAGE ITEM... lines from standard input and answers
                 each with one line; blank lines and lines that start
                 with # are skipped
  --details      adds the tolerance range, the E-series, the reading from
                 the other end (R1 to R4) and chart notes, each on a line of
                 its own that starts with a tab
  --json         one JSON object per answer instead of text
  -h, --help     this text
  --version      the version

PAGE is a tab caption, in any case:
)";

// After the pages.
constexpr std::string_view UsageEnd =
    R"(
Items may also be separated by commas.

Examples:
  tavrix-decode R2 yellow violet red gold
  tavrix-decode D3 yellow brown yellow gray "no band"
  tavrix-decode C5 1 0 4 K
  tavrix-decode --find R2 4k7 5%
  tavrix-decode --find C5 100n
  tavrix-decode --find D3 1N4148
  tavrix-decode --code C 2A104J
  tavrix-decode --details R3 brown black black red brown
  tavrix-decode --svg R2 yellow violet red gold > r2.svg
  printf 'R1 brown black red\nL yellow violet gold gold\n' | tavrix-decode --batch

Exit status: 0 when answered, 1 when no selection gives the value, 2 when a
page, item, value, code or option is wrong (for --batch: when any line was).
)";

using codes::Joined;

// "R1  resistor, 3 bands", from the pages' own tables.
std::string PageList() {
    std::string text;
    for (const PageInfo &page : codes::Pages) {
        text += "  ";
        text += page.caption;
        text.append(4 - page.caption.size(), ' ');
        text += codes::KindName(page.family);
        if (codes::TakesPrintedCode(page))
            text += ", printed number code";
        else
            text += ", " + std::to_string(codes::BandCount(page)) + " bands";
        text += "\n";
    }
    return text;
}

void PrintUsage(std::ostream &out) {
    out << Usage << PageList() << UsageEnd;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

class DecodeCommand {
public:
    DecodeCommand(std::ostream &out, std::ostream &err)
        : out(out)
        , err(err)
        , names(tavrix::strings::ColourNameTexts()) {}

    bool details = false;
    bool json = false;
    bool svg = false; // the drawing instead of the line

    // The message for a wrong argument, with what would have been right.
    int Fail(const std::string &message) {
        err << Program << ": " << message << "\n";
        return Wrong;
    }

    const PageInfo *Page(std::string_view caption, std::string &error) const {
        const PageInfo *page = codes::FindPage(caption);
        if (!page) {
            std::string captions;
            for (const PageInfo &known : codes::Pages)
                captions.append(" ").append(known.caption);
            error = "no page " + Quoted(caption) + "; the pages are" + captions;
        }
        return page;
    }

    // The answer for one selection; prefix goes before the line (find's
    // items and tab).
    void Answer(const PageInfo &page, const Selection &selection, const std::string &prefix) {
        if (!json && !details) {
            out << prefix << codes::DecodeLine(page, selection) << "\n";
            return;
        }
        const answers::Answer answer = answers::AnswerFor(page, selection, names);
        if (json) {
            out << JsonAnswer(answer) << "\n";
            return;
        }
        out << prefix << answer.facts.line << "\n";
        for (const std::string &line : answer.details)
            out << "\t" << line << "\n";
    }

    static std::string JsonAnswer(const answers::Answer &answer) {
        const codes::Details &facts = answer.facts;
        const auto number = [](const std::optional<codes::Decimal> &value) {
            return value ? codes::ToText(*value) : std::string("null");
        };
        std::string json = "{\"page\":" + JsonText(answer.page->caption) +
                           ",\"items\":" + JsonTexts(answer.items) +
                           ",\"line\":" + JsonText(facts.line);
        if (facts.numeric) {
            json += ",\"value\":" + codes::ToText(facts.reading.value) +
                    ",\"unit\":" + JsonText(facts.baseUnit);
        } else {
            json += ",\"value\":null,\"unit\":null";
        }
        const std::string tolerance = codes::ToText(facts.reading.tolerance);
        json += ",\"tolerance\":" + (tolerance.empty() ? std::string("null") : JsonText(tolerance));
        json += ",\"min\":" + number(facts.min) + ",\"max\":" + number(facts.max);
        json += ",\"series\":";
        if (facts.seriesApply) {
            json += JsonTexts(std::vector<std::string>(facts.series.begin(), facts.series.end()));
        } else {
            json += "null";
        }
        json += ",\"reversed\":";
        if (facts.reversed) {
            json += "{\"items\":" + JsonTexts(answer.reversedItems) +
                    ",\"line\":" + JsonText(facts.reversedLine) + "}";
        } else if (facts.unreadable) {
            json += "{\"unreadable\":" + JsonText(answer.unreadable) + "}";
        } else {
            json += "null";
        }
        return json + ",\"notes\":" + JsonTexts(answer.notes) + "}";
    }

    int Decode(std::string_view caption, const std::vector<std::string_view> &words) {
        std::string error;
        const PageInfo *page = Page(caption, error);
        if (!page)
            return Fail(error);
        const answers::ItemsOutcome read = answers::ReadItems(*page, words, names);
        if (!read.selection)
            return Fail(read.error);
        if (svg)
            out << drawing::Svg(*page, *read.selection);
        else
            Answer(*page, *read.selection, {});
        return Found;
    }

    int Find(std::string_view caption, const std::string &text) {
        std::string error;
        const PageInfo *page = Page(caption, error);
        if (!page)
            return Fail(error);
        const answers::FindOutcome found = answers::FindValue(*page, text);
        if (!found.error.empty())
            return Fail(std::string(page->caption) + ": " + found.error);
        for (const Selection &selection : found.matches)
            Answer(*page, selection,
                   Joined(codes::SelectionTexts(*page, selection, names), ", ") + "\t");
        if (!found.matches.empty())
            return Found;
        std::string message =
            "no " + std::string(page->caption) + " selection gives " + Quoted(text);
        if (!found.nearest.empty())
            message += "; the nearest values are " + Joined(found.nearest, " and ");
        err << Program << ": " << message << "\n";
        return NothingFound;
    }

    int List(std::optional<std::string_view> caption) {
        std::string error;
        for (const PageInfo &page : codes::Pages) {
            if (caption && !(&page == Page(*caption, error)))
                continue;
            out << page.caption << "\n";
            for (std::size_t band = 0; band < codes::BandCount(page); ++band)
                out << "  " << answers::BandLabel(page, band) << ": "
                    << answers::ItemList(page, band, names) << "\n";
        }
        return error.empty() ? Found : Fail(error);
    }

    // Every line answered, a bad one on standard error by its number; an
    // empty line out for it keeps the answers in step with the lines in.
    // Blank lines and # comments are no lines to answer.
    int Batch(std::istream &in) {
        bool wrong = false;
        std::string line;
        // Answers go out in blocks, but never wait while the input does.
        const auto flushWhenIdle = [&] {
            if (in.rdbuf()->in_avail() <= 0)
                out.flush();
            return true;
        };
        for (std::size_t number = 1; flushWhenIdle() && std::getline(in, line); ++number) {
            const std::vector<std::string_view> words = answers::ItemWords(line);
            if (words.empty() || words.front().starts_with('#'))
                continue;
            std::string error;
            const PageInfo *page = Page(words[0], error);
            answers::ItemsOutcome read;
            if (page)
                read = answers::ReadItems(*page, {words.begin() + 1, words.end()}, names);
            if (!read.selection) {
                err << Program << ": line " << number << ": " << (page ? read.error : error)
                    << "\n";
                out << "\n";
                wrong = true;
                continue;
            }
            Answer(*page, *read.selection, {});
        }
        return wrong ? Wrong : Found;
    }

private:
    std::ostream &out;
    std::ostream &err;
    std::array<std::string, codes::ColourCount> names;
};

int Run(const std::vector<std::string_view> &args) {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    DecodeCommand command(std::cout, std::cerr);
    enum class Mode { Decode, Find, List, Batch, Code } mode = Mode::Decode;
    std::vector<std::string_view> operands;
    bool options = true;
    for (std::string_view arg : args) {
        if (options && arg == "--") {
            options = false;
        } else if (options && (arg == "--help" || arg == "-h")) {
            PrintUsage(std::cout);
            return Found;
        } else if (options && arg == "--version") {
            std::cout << Program << " " << TAVRIX_VERSION << "\n";
            return Found;
        } else if (options && arg == "--details") {
            command.details = true;
        } else if (options && arg == "--json") {
            command.json = true;
        } else if (options && arg == "--svg") {
            command.svg = true;
        } else if (options &&
                   (arg == "--find" || arg == "--list" || arg == "--batch" || arg == "--code")) {
            if (mode != Mode::Decode)
                return command.Fail("--find, --list, --batch and --code do not go together");
            mode = arg == "--find"   ? Mode::Find
                   : arg == "--list" ? Mode::List
                   : arg == "--code" ? Mode::Code
                                     : Mode::Batch;
        } else if (options && arg.starts_with("--")) {
            return command.Fail("unknown option " + std::string(arg) +
                                "; tavrix-decode --help lists them");
        } else {
            operands.push_back(arg);
        }
    }
    if (command.svg && mode != Mode::Decode)
        return command.Fail("--svg draws one selection: --svg PAGE ITEM...");
    switch (mode) {
    case Mode::List:
        if (operands.size() > 1)
            return command.Fail("--list takes at most one page");
        return command.List(operands.empty() ? std::nullopt
                                             : std::optional<std::string_view>(operands[0]));
    case Mode::Batch:
        if (!operands.empty())
            return command.Fail("--batch reads its lines from standard input and takes no " +
                                std::string("operands"));
        return command.Batch(std::cin);
    case Mode::Find: {
        if (operands.size() < 2)
            return command.Fail("--find takes a page and a value, for example --find R2 4k7 5%");
        std::string text;
        for (std::size_t i = 1; i < operands.size(); ++i)
            text += (i > 1 ? " " : "") + std::string(operands[i]);
        return command.Find(operands[0], text);
    }
    case Mode::Code:
        if (operands.empty())
            return command.Fail("--code takes a printed code, for example --code R 472");
        return ReadPrintedCode(operands, command.details, command.json, std::cout, std::cerr);
    case Mode::Decode:
        break;
    }
    if (operands.empty()) {
        PrintUsage(std::cerr);
        return Wrong;
    }
    std::vector<std::string_view> items;
    for (std::size_t i = 1; i < operands.size(); ++i) {
        const std::vector<std::string_view> parts = answers::ItemWords(operands[i]);
        items.insert(items.end(), parts.begin(), parts.end());
    }
    return command.Decode(operands[0], items);
}

} // namespace
} // namespace tavrix::decode

int main(int argc, char **argv) {
    return tavrix::decode::Run({argv + 1, argv + argc});
}
