/*
 * Builds the command's help text and writes it to a stream the caller chooses. The text is two
 * fixed blocks with a list of pages between them, and that list is built from the page tables on
 * each call, so it follows those tables when a page is added or changed. The option descriptions,
 * page names and examples inside the fixed blocks are plain text and have to be edited by hand
 * when the command's behaviour changes.
 */
#include "command.h"

#include "codes/lookup.h"

#include <ostream>
#include <string>

namespace tavrix::cli {
namespace {

// A raw string, so line breaks, quotes and backslashes print as typed, and the text must not
// contain a closing parenthesis directly followed by a double quote, which would end it early. It
// starts right after the opening parenthesis to avoid a blank first line, and ends with a line
// break so that the first page starts on its own line.
constexpr std::string_view Usage =
    R"(Usage: tavrix-decode [--details] [--json] PAGE ITEM...
       tavrix-decode [--details] [--json] --find PAGE VALUE [REST]
       tavrix-decode --svg PAGE ITEM...
       tavrix-decode [--details] [--json] --code [R|C|L] CODE
       tavrix-decode --list [PAGE]
       tavrix-decode [--details] [--json] --batch
       tavrix-decode [--json] --photo FILE [--hint X1,Y1,X2,Y2]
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
  --photo FILE [--hint X1,Y1,X2,Y2]
                 reads the bands of a resistor or inductor from a JPEG or
                 PNG photo: the page and items of each candidate reading,
                 a tab, its line, a tab, how sure it is (0 to 1), the most
                 likely first. --hint gives the two ends of the body in the
                 photo's pixels, for a busy photo or one with several parts
  --list [PAGE]  the bands of every page (or of one) and the items of each
  --batch        reads PAGE ITEM... lines from standard input and answers
                 each with one line; blank lines and lines that start
                 with # are skipped
  --details      adds the tolerance range, the E-series, the reading from
                 the other end (R1 to R4) and chart notes, each on a line of
                 its own that starts with a tab
  --json         one JSON object per answer instead of text; a wrong
                 argument or line is one too: its error and exit status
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
page, item, value, code or option is wrong (for --batch: when any line was;
for --photo: when the file is no image, is damaged or shows no bands read),
3 when the output could not be written.
)";

// "R1  resistor, 3 bands", from the pages' own tables.
std::string PageList() {
    std::string text;
    for (const codes::PageInfo &page : codes::Pages) {
        text += "  ";
        text += page.caption;
        // Pads the caption to four columns so the kinds line up: "R1" gets two spaces, "L" three.
        // A caption may have at most four characters, because the subtraction is unsigned and a
        // longer one would wrap to a huge count and make append throw.
        text.append(4 - page.caption.size(), ' ');
        text += codes::KindName(page.family);
        // Items on such a page are characters of a code, not colours, so a number of bands would
        // mislead here.
        if (codes::TakesPrintedCode(page))
            text += ", printed number code";
        else
            text += ", " + std::to_string(codes::BandCount(page)) + " bands";
        // Ends the last page's line too; the line break that opens UsageEnd then shows as a blank
        // line after the list.
        text += "\n";
    }
    return text;
}

} // namespace

// Does not flush or test the stream, so a caller that reports failed output has to check its state
// afterwards.
void PrintUsage(std::ostream &out) {
    out << Usage << PageList() << UsageEnd;
}

} // namespace tavrix::cli
