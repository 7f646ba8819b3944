// tavrix-decode run in process: each case its arguments and standard
// input, and the exit status, standard output and standard error it must
// give, byte for byte.
#include "decode/cli.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

// One row of the table below, filled in by position, so the order of the fields is part of every
// row: moving status, say, would break them all. The rows are plain values that the test framework
// copies and keeps, and each one holds the whole run: what goes in and what must come out.
struct CliCase {
    // Free text for people, with spaces if need be. It is printed when the case fails, and NameOf
    // makes a test name of it.
    std::string name;
    // The arguments without the program's name, as main passes them on, each element being one
    // argument after the shell has split the line: {"R2", "yellow, viola, red, gold"} has two.
    // They are views, which is enough because the rows give them string literals, and those last
    // as long as the program; a view of a temporary string would dangle by the time the case runs.
    std::vector<std::string_view> args;
    // Everything on standard input, empty for the cases without --batch. It is a string of its own
    // so that a row can build it: 20 bytes of text and 4096 - 20 spaces make a line of exactly
    // 4096 bytes, the longest that is taken. The row with a zero byte gives the length, 10, since
    // the literal would otherwise end at that byte.
    std::string in;
    // 0 for an answer, 1 when --find reads the value but no selection shows it, 2 for anything
    // wrong in the arguments or the input. A batch with one wrong line expects 2 even when its
    // other lines were answered. Status 3, for a lost output, cannot come up with these string
    // streams and has its own tests at the end.
    int status;
    // The exact text, padding included: the number is set to the right, so 4.70 has two spaces
    // before it, 10.00 one and 100.00 none. In --batch a wrong line leaves an empty one in its
    // place, so that answers stay level with the input: five lines with the second and fourth
    // wrong expect five lines out. Blank lines and comments in the input leave nothing.
    std::string out;
    std::string err;
};

// Lets the test framework show a failed case by its name; without it the framework would fall back
// on a dump of the row's bytes. It has to stay in the namespace of CliCase, where the lookup by
// argument type finds it.
std::ostream &operator<<(std::ostream &stream, const CliCase &c) {
    return stream << c.name;
}

// Empty, since the cases share no state: the base class brings GetParam, and the name ties the
// test body to the table of rows. Anything set up here would be built anew for each row.
class Cli : public testing::TestWithParam<CliCase> {};

// Runs once for each row. The three checks are EXPECT and not ASSERT, so a case with a wrong
// status goes on to show what was written, which is usually what explains it.
TEST_P(Cli, AnswersAsTheManualSays) {
    // A new stream for each case, so no case finds input left over by another. Modes other than
    // --batch get the same stream and leave it unread.
    std::istringstream in(GetParam().in);
    // Two streams, so that text on the wrong one fails: an answer sent to err would leave out
    // short and err with something too much.
    std::ostringstream out, err;
    // Goes through Run and not a single mode, so the reading of the options, the mode and the
    // final check of the output are all covered. It must come before the two checks below, which
    // read what it wrote.
    EXPECT_EQ(tavrix::cli::Run(GetParam().args, in, out, err), GetParam().status);
    // Compared as a whole, so spaces, tabs and the last newline count. For --find R2 4k7 5% that
    // is the items, a tab, the two padding spaces and the line. The names come back as the program
    // spells them, whatever was typed: violet returns as viola and grey or gray as gray.
    EXPECT_EQ(out.str(), GetParam().out);
    // The full message is compared too, with its lists of pages, items or letters, so adding a
    // page or a colour to the tables means changing the rows that quote them. Bytes that could
    // drive a terminal are expected escaped: the escape byte shows as \x1b.
    EXPECT_EQ(err.str(), GetParam().err);
}

// The case's name as a test name: its letters and digits.
std::string NameOf(const testing::TestParamInfo<CliCase> &info) {
    // The framework takes only plain letters and digits here, with the underscore added at the
    // end, so spaces and signs are dropped and not replaced: "letter case" becomes "lettercase".
    std::string name;
    // The ranges are spelt out, so the result does not hang on the locale, and bytes beyond ASCII
    // drop out whatever the sign of char.
    for (char c : info.param.name)
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'))
            name += c;
    // The index keeps names apart that become equal once signs are dropped, as "R 2" and "R2"
    // would; the framework refuses doubles. "letter case", the second row, is lettercase_1. A row
    // put in the middle moves the index of all the rows after it, so a filter should match the
    // front of the name and not the number.
    return name + "_" + std::to_string(info.index);
}

// The expected numbers can be checked by hand: yellow, violet, red is 47 x 10^2 = 4700 ohm, and
// gold's 5% is 235, so the range is 4465 to 4935. Rows with close inputs pin a limit between them:
// 4700 is found on R2, but 4700.0000000000000001 is not, which a comparison in double would miss.
// A new row can stand anywhere, with its six values in the order of CliCase.
INSTANTIATE_TEST_SUITE_P(
    Cases, Cli,
    testing::Values(
        CliCase{"R2", {"R2", "yellow", "violet", "red", "gold"}, "", 0, "  4.70 kohm +/- 5%\n", ""},
        CliCase{"letter case",
                {"r2", "YELLOW", "Viola", "RED", "Gold"},
                "",
                0,
                "  4.70 kohm +/- 5%\n",
                ""},
        CliCase{"commas",
                {"R2", "yellow,", "viola,", "red,", "gold"},
                "",
                0,
                "  4.70 kohm +/- 5%\n",
                ""},
        CliCase{
            "one argument", {"R2", "yellow, viola, red, gold"}, "", 0, "  4.70 kohm +/- 5%\n", ""},
        CliCase{"grey",
                {"R2", "orange", "orange", "green", "grey"},
                "",
                0,
                "  3.30 Mohm +/- 0.05%\n",
                ""},
        CliCase{"no band",
                {"D3", "yellow", "brown", "yellow", "gray", "no band"},
                "",
                0,
                "1N4148\n",
                ""},
        CliCase{"no band as two words",
                {"D3", "yellow", "brown", "yellow", "gray", "no", "band"},
                "",
                0,
                "1N4148\n",
                ""},
        CliCase{"none", {"D3", "yellow", "brown", "yellow", "gray", "none"}, "", 0, "1N4148\n", ""},
        CliCase{"dash", {"D1", "orange", "yellow", "brown"}, "", 0, "1N34A\n", ""},
        CliCase{"dash for no band", {"D1", "orange", "yellow", "-"}, "", 0, "1N34\n", ""},
        CliCase{"R4",
                {"R4", "orange", "orange", "black", "orange", "green", "red"},
                "",
                0,
                "330.00 kohm +/- 0.5% 50ppm\n",
                ""},
        CliCase{"C2",
                {"C2", "none", "red", "red", "black", "gray"},
                "",
                0,
                " 22.00 pF -% TC: +500\n",
                ""},
        CliCase{"C4", {"C4", "yellow", "violet", "white", "yellow"}, "", 0, "  4.70 uF 6.3V\n", ""},
        CliCase{"C5", {"C5", "1", "0", "4", "K"}, "", 0, "100.00 nF +/- 10%\n", ""},
        CliCase{"C5 letter case", {"C5", "1", "0", "5", "z"}, "", 0, "  1.00 uF -20% +80%\n", ""},
        CliCase{"L", {"L", "yellow", "violet", "gold", "gold"}, "", 0, "  4.70 uH +/- 5%\n", ""},
        CliCase{"L no band",
                {"L", "brown", "black", "silver", "none"},
                "",
                0,
                "  0.10 uH +/- 20%\n",
                ""},
        CliCase{"find",
                {"--find", "R2", "4k7", "5%"},
                "",
                0,
                "yellow, viola, red, gold\t  4.70 kohm +/- 5%\n",
                ""},
        CliCase{"find with a decimal comma",
                {"--find", "R2", "4,7k", "5%"},
                "",
                0,
                "yellow, viola, red, gold\t  4.70 kohm +/- 5%\n",
                ""},
        CliCase{"find spelt out",
                {"--find", "R2", "4.70", "kohm", "+/-", "5%"},
                "",
                0,
                "yellow, viola, red, gold\t  4.70 kohm +/- 5%\n",
                ""},
        CliCase{"find without tolerance",
                {"--find", "R1", "4700"},
                "",
                0,
                "yellow, viola, red\t  4.70 kohm +/- 20 %\n",
                ""},
        CliCase{"find asymmetric",
                {"--find", "C5", "1u", "-20%", "+80%"},
                "",
                0,
                "1, 0, 5, Z\t  1.00 uF -20% +80%\n0, 1, 6, Z\t  1.00 uF -20% +80%\n",
                ""},
        CliCase{"find as marked",
                {"--find", "R2", "1M", "5%"},
                "",
                0,
                "brown, black, green, gold\t  1.00 Mohm +/- 5%\nblack, brown, blue, gold\t  1.00 "
                "Mohm +/- 5%\n",
                ""},
        CliCase{"find whole line",
                {"--find", "R4", "4k7", "5% 100ppm"},
                "",
                0,
                "yellow, viola, black, brown, gold, brown\t  4.70 kohm +/- 5% 100ppm\nblack, "
                "yellow, viola, red, gold, brown\t  4.70 kohm +/- 5% 100ppm\n",
                ""},
        CliCase{"find line as printed",
                {"--find", "R2", "  4.70 kohm +/- 5%"},
                "",
                0,
                "yellow, viola, red, gold\t  4.70 kohm +/- 5%\n",
                ""},
        CliCase{"find coefficient",
                {"--find", "C2", "4.70", "pF", "2%", "TC:", "+30"},
                "",
                0,
                "gray, yellow, viola, white, black\t  4.70 pF 2% TC: +30\n",
                ""},
        CliCase{"find voltage",
                {"--find", "C4", "47u", "6.3V"},
                "",
                0,
                "yellow, viola, black, yellow\t 47.00 uF 6.3V\n",
                ""},
        CliCase{"find printed code",
                {"--find", "C5", "104K"},
                "",
                0,
                "1, 0, 4, K\t100.00 nF +/- 10%\n0, 1, 5, K\t100.00 nF +/- 10%\n",
                ""},
        CliCase{"find printed code apart",
                {"--find", "C5", "104", "K"},
                "",
                0,
                "1, 0, 4, K\t100.00 nF +/- 10%\n0, 1, 5, K\t100.00 nF +/- 10%\n",
                ""},
        CliCase{"decode printed code", {"C5", "104K"}, "", 0, "100.00 nF +/- 10%\n", ""},
        CliCase{"decode printed code apart", {"C5", "104", "K"}, "", 0, "100.00 nF +/- 10%\n", ""},
        CliCase{"printed code without letter",
                {"C5", "104"},
                "",
                2,
                "",
                "tavrix-decode: C5 \"104\": the printed code needs its tolerance letter, one of C, "
                "D, F, G, J, K, M, Z\n"},
        CliCase{"bad printed letter",
                {"--find", "C5", "104X"},
                "",
                2,
                "",
                "tavrix-decode: C5: \"104X\": X is not a tolerance letter; the letters are C D F G "
                "J K M Z\n"},
        CliCase{"bad suffix",
                {"--find", "D3", "4148@"},
                "",
                2,
                "",
                "tavrix-decode: D3: \"4148@\" is not a type number like 1N4148 or 4148B\n"},
        CliCase{"no coefficient there",
                {"--find", "R2", "4k7", "100ppm"},
                "",
                2,
                "",
                "tavrix-decode: R2: R2 lines show no temperature coefficient\n"},
        CliCase{"no voltage there",
                {"--find", "R2", "4k7", "50V"},
                "",
                2,
                "",
                "tavrix-decode: R2: R2 lines show no working voltage\n"},
        CliCase{"find picofarads",
                {"--find", "C5", "1p", "0.5pF"},
                "",
                0,
                "0, 1, 0, D\t  1.00 pF +/- 0.5 pF\n",
                ""},
        CliCase{"find diode",
                {"--find", "D3", "4148B"},
                "",
                0,
                "yellow, brown, yellow, gray, red\t1N4148B\n",
                ""},
        CliCase{"find inductor",
                {"--find", "L", "270uH", "5%"},
                "",
                0,
                "red, viola, brown, gold\t270.00 uH +/- 5%\n",
                ""},
        CliCase{"find nothing",
                {"--find", "R2", "4k75", "5%"},
                "",
                1,
                "",
                "tavrix-decode: no R2 selection gives \"4k75 5%\"; the nearest values are 4.70 "
                "kohm and 4.80 kohm\n"},
        CliCase{
            "find above all",
            {"--find", "R1", "100G"},
            "",
            1,
            "",
            "tavrix-decode: no R1 selection gives \"100G\"; the nearest values are 99.00 Gohm\n"},
        CliCase{"find just above a value",
                {"--find", "R2", "4700.0000000000000001", "5%"},
                "",
                1,
                "",
                "tavrix-decode: no R2 selection gives \"4700.0000000000000001 5%\"; the nearest "
                "values are 4.70 kohm and 4.80 kohm\n"},
        CliCase{"find no such diode",
                {"--find", "D1", "1N4148"},
                "",
                1,
                "",
                "tavrix-decode: no D1 selection gives \"1N4148\"\n"},
        CliCase{"details",
                {"--details", "R3", "brown", "black", "black", "red", "brown"},
                "",
                0,
                " 10.00 kohm +/- 1%\n\trange: 9.90 to 10.10 kohm\n\tE-series: E6, E12, E24, E48, "
                "E96, E192\n\treversed: brown, red, black, black, brown = 120.00 ohm +/- 1%\n",
                ""},
        CliCase{"details unreadable",
                {"--details", "R2", "yellow", "violet", "red", "gold"},
                "",
                0,
                "  4.70 kohm +/- 5%\n\trange: 4.465 to 4.935 kohm\n\tE-series: E6, E12, E24, "
                "E192\n\treversed: cannot be read from the other end: gold would become the first "
                "digit\n",
                ""},
        CliCase{
            "details note",
            {"--details", "C5", "4", "7", "8", "J"},
            "",
            0,
            "  4.70 mF +/- 5%\n\trange: 4.465 to 4.935 mF\n\tE-series: E6, E12, E24, E192\n\tnote: "
            "the third digit 8 is read as x10^8 here; most charts read it as x0.01\n",
            ""},
        CliCase{"find details",
                {"--find", "L", "270u", "5%", "--details"},
                "",
                0,
                "red, viola, brown, gold\t270.00 uH +/- 5%\n\trange: 256.50 to 283.50 "
                "uH\n\tE-series: E12, E24\n",
                ""},
        CliCase{"json",
                {"--json", "R2", "yellow", "violet", "red", "gold"},
                "",
                0,
                "{\"page\":\"R2\",\"items\":[\"yellow\",\"viola\",\"red\",\"gold\"],\"line\":\"  "
                "4.70 kohm +/- "
                "5%\",\"value\":4700,\"unit\":\"ohm\",\"tolerance\":\"5%\",\"min\":4465,\"max\":"
                "4935,\"series\":[\"E6\",\"E12\",\"E24\",\"E192\"],\"reversed\":{\"unreadable\":"
                "\"gold would become the first digit\"},\"notes\":[]}\n",
                ""},
        CliCase{"json reversed",
                {"--json", "R3", "brown", "black", "black", "red", "brown"},
                "",
                0,
                "{\"page\":\"R3\",\"items\":[\"brown\",\"black\",\"black\",\"red\",\"brown\"],"
                "\"line\":\" 10.00 kohm +/- "
                "1%\",\"value\":10000,\"unit\":\"ohm\",\"tolerance\":\"1%\",\"min\":9900,\"max\":"
                "10100,\"series\":[\"E6\",\"E12\",\"E24\",\"E48\",\"E96\",\"E192\"],\"reversed\":{"
                "\"items\":[\"brown\",\"red\",\"black\",\"black\",\"brown\"],\"line\":\"120.00 ohm "
                "+/- 1%\"},\"notes\":[]}\n",
                ""},
        CliCase{"json diode",
                {"--json", "D3", "yellow", "brown", "yellow", "gray", "none"},
                "",
                0,
                "{\"page\":\"D3\",\"items\":[\"yellow\",\"brown\",\"yellow\",\"gray\",\"no "
                "band\"],\"line\":\"1N4148\",\"value\":null,\"unit\":null,\"tolerance\":null,"
                "\"min\":null,\"max\":null,\"series\":null,\"reversed\":null,\"notes\":[]}\n",
                ""},
        CliCase{"json small",
                {"--json", "C1", "gray", "yellow", "violet"},
                "",
                0,
                "{\"page\":\"C1\",\"items\":[\"gray\",\"yellow\",\"viola\"],\"line\":\"  0.47 "
                "pF\",\"value\":0.47,\"unit\":\"pF\",\"tolerance\":null,\"min\":null,\"max\":null,"
                "\"series\":[\"E6\",\"E12\",\"E24\",\"E192\"],\"reversed\":null,\"notes\":[]}\n",
                ""},
        CliCase{"list",
                {"--list", "r1"},
                "",
                0,
                "R1\n  band 1 (first digit): black, brown, red, orange, yellow, green, blue, "
                "viola, gray, white\n  band 2 (second digit): black, brown, red, orange, yellow, "
                "green, blue, viola, gray, white\n  band 3 (multiplier): silver, gold, black, "
                "brown, red, orange, yellow, green, blue, viola, gray, white\n",
                ""},
        CliCase{"list C5",
                {"--list", "C5"},
                "",
                0,
                "C5\n  band 1 (first digit): 0, 1, 2, 3, 4, 5, 6, 7, 8, 9\n  band 2 (second "
                "digit): 0, 1, 2, 3, 4, 5, 6, 7, 8, 9\n  band 3 (power of ten): 0, 1, 2, 3, 4, 5, "
                "6, 7, 8, 9\n  band 4 (tolerance letter): C, D, F, G, J, K, M, Z\n",
                ""},
        CliCase{"batch",
                {"--batch"},
                "R1 brown black brown\nL yellow violet gold gold\nC5 1,0,4,k\n",
                0,
                "100.00 ohm +/- 20 %\n  4.70 uH +/- 5%\n100.00 nF +/- 10%\n",
                ""},
        CliCase{"batch wrong lines",
                {"--batch"},
                "R1 brown black brown\nR9 black\nL yellow violet gold gold\nL yellow violet gold "
                "white\nD3 yellow brown yellow gray none",
                2,
                "100.00 ohm +/- 20 %\n\n  4.70 uH +/- 5%\n\n1N4148\n",
                "tavrix-decode: line 2: no page \"R9\"; the pages are R1 R2 R3 R4 C1 C2 C3 C4 C5 "
                "D1 D2 D3 L\ntavrix-decode: line 4: L band 4 (tolerance) has no item \"white\"; "
                "its items are no band, silver, gold, black, brown, red, orange, yellow\n"},
        CliCase{"batch comments",
                {"--batch"},
                "# resistors\n\nR1 brown black brown\n   \t\n  # the inductor next\nR9 black\nL "
                "yellow violet gold gold\n#\n",
                2,
                "100.00 ohm +/- 20 %\n\n  4.70 uH +/- 5%\n",
                "tavrix-decode: line 6: no page \"R9\"; the pages are R1 R2 R3 R4 C1 C2 C3 C4 C5 "
                "D1 D2 D3 L\n"},
        CliCase{"batch only comments", {"--batch"}, "# nothing\n\n", 0, "", ""},
        // With --json what is wrong is a JSON object on standard output too,
        // with the message and the exit status; in --batch with its line.
        CliCase{"batch json error",
                {"--json", "--batch"},
                "R1 brown black brown\nR9 black\n",
                2,
                "{\"page\":\"R1\",\"items\":[\"brown\",\"black\",\"brown\"],\"line\":\"100.00 ohm "
                "+/- 20 %\",\"value\":100,\"unit\":\"ohm\",\"tolerance\":\"20%\",\"min\":80,"
                "\"max\":120,\"series\":[\"E6\",\"E12\",\"E24\",\"E48\",\"E96\",\"E192\"],"
                "\"reversed\":{\"items\":[\"brown\",\"black\",\"brown\"],\"line\":\"100.00 ohm "
                "+/- 20 %\"},\"notes\":[]}\n"
                "{\"line\":2,\"error\":\"no page \\\"R9\\\"; the pages are R1 R2 R3 R4 C1 C2 C3 C4 "
                "C5 D1 D2 D3 L\",\"status\":2}\n",
                "tavrix-decode: line 2: no page \"R9\"; the pages are R1 R2 R3 R4 C1 C2 C3 C4 C5 "
                "D1 D2 D3 L\n"},
        CliCase{"json not a value",
                {"--json", "--find", "R2", "abc"},
                "",
                2,
                "{\"error\":\"R2: \\\"abc\\\" is not a value like 4k7\",\"status\":2}\n",
                "tavrix-decode: R2: \"abc\" is not a value like 4k7\n"},
        CliCase{"json nothing found",
                {"--find", "R2", "4k75", "--json"},
                "",
                1,
                "{\"error\":\"no R2 selection gives \\\"4k75\\\"; the nearest values are 4.70 "
                "kohm and 4.80 kohm\",\"status\":1}\n",
                "tavrix-decode: no R2 selection gives \"4k75\"; the nearest values are 4.70 kohm "
                "and 4.80 kohm\n"},
        CliCase{"json code error",
                {"--json", "--code", "97C"},
                "",
                2,
                "{\"error\":\"97C: EIA-96 values run from 01 to 96\",\"status\":2}\n",
                "tavrix-decode: 97C: EIA-96 values run from 01 to 96\n"},
        CliCase{"json option error, before --json",
                {"--bogus", "--json"},
                "",
                2,
                "{\"error\":\"unknown option --bogus; tavrix-decode --help lists them\","
                "\"status\":2}\n",
                "tavrix-decode: unknown option --bogus; tavrix-decode --help lists them\n"},
        CliCase{
            "json item error",
            {"--json", "R2", "gold", "violet", "red", "gold"},
            "",
            2,
            "{\"error\":\"R2 band 1 (first digit) has no item \\\"gold\\\"; its items are "
            "black, brown, red, orange, yellow, green, blue, viola, gray, white\",\"status\":2}\n",
            "tavrix-decode: R2 band 1 (first digit) has no item \"gold\"; its items are black, "
            "brown, red, orange, yellow, green, blue, viola, gray, white\n"},
        CliCase{"batch json",
                {"--batch", "--json"},
                "D1 orange yellow brown\n",
                0,
                "{\"page\":\"D1\",\"items\":[\"orange\",\"yellow\",\"brown\"],\"line\":\"1N34A\","
                "\"value\":null,\"unit\":null,\"tolerance\":null,\"min\":null,\"max\":null,"
                "\"series\":null,\"reversed\":null,\"notes\":[]}\n",
                ""},
        CliCase{"batch line too long",
                {"--batch"},
                std::string(5000, 'x') + "\nR1 brown black brown\n",
                2,
                "\n100.00 ohm +/- 20 %\n",
                "tavrix-decode: line 1: longer than 4096 bytes: \"" + std::string(40, 'x') +
                    "\xe2\x80\xa6\"\n"},
        CliCase{"batch line of 4096 bytes",
                {"--batch"},
                "R1 brown black brown" + std::string(4096 - 20, ' ') + "\n",
                0,
                "100.00 ohm +/- 20 %\n",
                ""},
        CliCase{"batch escapes",
                {"--batch"},
                std::string("R1 \x1b[2J\0x\n", 10),
                2,
                "\n",
                "tavrix-decode: line 1: R1 band 1 (first digit) has no item \"\\x1b[2J\\x00x\"; "
                "its items are black, brown, red, orange, yellow, green, blue, viola, gray, "
                "white\n"},
        CliCase{"option escaped",
                {"--\x1b[31m"},
                "",
                2,
                "",
                "tavrix-decode: unknown option --\\x1b[31m; tavrix-decode --help lists them\n"},
        CliCase{
            "no page",
            {"R5", "black"},
            "",
            2,
            "",
            "tavrix-decode: no page \"R5\"; the pages are R1 R2 R3 R4 C1 C2 C3 C4 C5 D1 D2 D3 L\n"},
        CliCase{"no item",
                {"R2", "yellow", "violet", "red", "pink"},
                "",
                2,
                "",
                "tavrix-decode: R2 band 4 (tolerance) has no item \"pink\"; its items are silver, "
                "gold, brown, red, green, blue, viola, gray\n"},
        CliCase{"gold as a digit",
                {"R2", "gold", "violet", "red", "gold"},
                "",
                2,
                "",
                "tavrix-decode: R2 band 1 (first digit) has no item \"gold\"; its items are black, "
                "brown, red, orange, yellow, green, blue, viola, gray, white\n"},
        CliCase{"too few",
                {"R2", "yellow", "violet", "red"},
                "",
                2,
                "",
                "tavrix-decode: R2 takes 4 items, one per band, and got 3; band 4 (tolerance) "
                "takes one of silver, gold, brown, red, green, blue, viola, gray\n"},
        CliCase{"too many",
                {"R2", "yellow", "violet", "red", "gold", "brown"},
                "",
                2,
                "",
                "tavrix-decode: R2 has 4 bands; \"brown\" is one item too many\n"},
        CliCase{"bad value",
                {"--find", "R2", "4x7"},
                "",
                2,
                "",
                "tavrix-decode: R2: unknown multiplier letter 'x' in \"4x7\"\n"},
        CliCase{"no value at all",
                {"--find", "R2", "abc"},
                "",
                2,
                "",
                "tavrix-decode: R2: \"abc\" is not a value like 4k7\n"},
        CliCase{"bad tolerance",
                {"--find", "R2", "4k7", "five"},
                "",
                2,
                "",
                "tavrix-decode: R2: \"five\" is not a tolerance like 5%, 0.25pF or -20% +80%\n"},
        CliCase{"no tolerance there",
                {"--find", "C4", "10u", "5%"},
                "",
                2,
                "",
                "tavrix-decode: C4: C4 lines show no tolerance\n"},
        CliCase{"bad type number",
                {"--find", "D3", "1N41X8"},
                "",
                2,
                "",
                "tavrix-decode: D3: \"1N41X8\" is not a type number like 1N4148 or 4148B\n"},
        CliCase{"find without value",
                {"--find", "R2"},
                "",
                2,
                "",
                "tavrix-decode: --find takes a page and a value, for example --find R2 4k7 5%\n"},
        CliCase{"unknown option",
                {"--bogus"},
                "",
                2,
                "",
                "tavrix-decode: unknown option --bogus; tavrix-decode --help lists them\n"},
        CliCase{"two modes",
                {"--find", "--list"},
                "",
                2,
                "",
                "tavrix-decode: --find, --list, --batch, --code and --photo do not go together\n"},
        CliCase{"hint without a photo",
                {"--hint", "1,2,3,4", "R1", "brown", "black", "red"},
                "",
                2,
                "",
                "tavrix-decode: --hint goes with --photo FILE\n"},
        CliCase{"photo of two files",
                {"--photo", "a.jpg", "b.jpg"},
                "",
                2,
                "",
                "tavrix-decode: --photo takes one file, for example --photo resistor.jpg\n"},
        // Refused before the file is opened, in every build.
        CliCase{"photo of a file named to drive a terminal",
                {"--photo", "\x1b]0;owned\x07\x1b[2J.jpg", "--hint", "1,2,3"},
                "",
                2,
                "",
                "tavrix-decode: \\x1b]0;owned\\x07\\x1b[2J.jpg: --hint takes the two ends of the "
                "body in pixels, X1,Y1,X2,Y2, for example --hint 120,340,410,300\n"},
        CliCase{
            "photo of a long path, named whole",
            {"--photo", "/a/folder/of/photos/from/the/bench/resistor-0001.jpg", "--hint", "1,2,3"},
            "",
            2,
            "",
            "tavrix-decode: /a/folder/of/photos/from/the/bench/resistor-0001.jpg: --hint takes the "
            "two ends of the body in pixels, X1,Y1,X2,Y2, for example --hint 120,340,410,300\n"},
        CliCase{"photo with a hint of three numbers",
                {"--photo", "a.jpg", "--hint", "1,2,3"},
                "",
                2,
                "",
                "tavrix-decode: a.jpg: --hint takes the two ends of the body in pixels, "
                "X1,Y1,X2,Y2, for example --hint 120,340,410,300\n"},
        CliCase{"list two pages",
                {"--list", "R1", "R2"},
                "",
                2,
                "",
                "tavrix-decode: --list takes at most one page\n"},
        CliCase{
            "list no page",
            {"--list", "X"},
            "",
            2,
            "",
            "tavrix-decode: no page \"X\"; the pages are R1 R2 R3 R4 C1 C2 C3 C4 C5 D1 D2 D3 L\n"},
        CliCase{"code R 472", {"--code", "R", "472"}, "", 0, "  4.70 kohm\n", ""},
        CliCase{"code 01C", {"--code", "01C"}, "", 0, " 10.00 kohm\n", ""},
        CliCase{"code kind in lower case", {"--code", "c", "104"}, "", 0, "100.00 nF\n", ""},
        CliCase{"code 2A104J", {"--code", "2A104J"}, "", 0, "100.00 nF +/- 5% 100V\n", ""},
        CliCase{"code with a voltage after",
                {"--code", "104K", "250V"},
                "",
                0,
                "100.00 nF +/- 10% 250V\n",
                ""},
        CliCase{"code 4n7", {"--code", "4n7"}, "", 0, "  4.70 nF\n", ""},
        CliCase{"code L 47N", {"--code", "L", "47N"}, "", 0, " 47.00 nH\n", ""},
        CliCase{"code details",
                {"--details", "--code", "01C"},
                "",
                0,
                " 10.00 kohm\n\tread as: resistor, EIA-96: the number of the E96 value and a "
                "multiplier letter\n\trange: none, this code carries no tolerance\n\tE-series: E6, "
                "E12, E24, E48, E96, E192\n\ttolerance: not marked; parts with this code are "
                "usually +/- 1%\n\tcolour page: R2 brown, black, orange, brown = 10.00 kohm +/- "
                "1%\n\tcolour page: R3 brown, black, black, red, brown = 10.00 kohm +/- 1%\n\tsame "
                "value: R1 brown, black, orange = 10.00 kohm\n\tsame value: R4 brown, black, "
                "black, red, brown, brown = 10.00 kohm\n",
                ""},
        CliCase{"code details nearest",
                {"--details", "--code", "2501"},
                "",
                0,
                "  2.50 kohm\n\tread as: resistor, four digits: three significant digits and a "
                "power of ten, R the point\n\trange: none, this code carries no "
                "tolerance\n\tE-series: none\n\tnearest: E24 2.40 or 2.70 kohm; E96 2.49 or 2.55 "
                "kohm\n\ttolerance: not marked; parts with this code are usually +/- 1%\n\tcolour "
                "page: R2 red, green, red, brown = 2.50 kohm +/- 1%\n\tcolour page: R3 red, green, "
                "black, brown, brown = 2.50 kohm +/- 1%\n\tsame value: R1 red, green, red = 2.50 "
                "kohm\n\tsame value: R4 red, green, black, brown, brown, brown = 2.50 kohm\n",
                ""},
        CliCase{"code details C5 note",
                {"--details", "--code", "C", "109"},
                "",
                0,
                "  1.00 pF\n\tread as: capacitor, three digits in pF: two significant digits and a "
                "power of ten, 8 x0.01, 9 x0.1\n\trange: none, this code carries no "
                "tolerance\n\tE-series: E6, E12, E24, E48, E96, E192\n\tcolour page: C1 white, "
                "brown, black = 1.00 pF\n\tsame value: C2 black, brown, black, white, white = 1.00 "
                "pF\n\tsame value: C3 brown, black, gold, gold, gold = 1.00 pF\n\tnote: page C5 "
                "reads the third digit 9 as x10^9; the charts, and this reading, as x0.1\n",
                ""},
        CliCase{
            "code json",
            {"--json", "--code", "2A104J"},
            "",
            0,
            "{\"code\":\"2A104J\",\"kind\":\"capacitor\",\"scheme\":\"three digits in pF: two "
            "significant digits and a power of ten, 8 x0.01, 9 x0.1\",\"line\":\"100.00 nF +/- 5% "
            "100V\",\"value\":100000,\"unit\":\"pF\",\"tolerance\":\"5%\",\"usual_tolerance\":null,"
            "\"voltage\":100,\"min\":95000,\"max\":105000,\"series\":[\"E6\",\"E12\",\"E24\","
            "\"E48\",\"E96\",\"E192\"],\"nearest\":[],\"pages\":[{\"page\":\"C3\",\"items\":["
            "\"brown\",\"black\",\"yellow\",\"yellow\",\"black\"],\"line\":\"100.00 nF 5% "
            "100V\",\"whole\":true},{\"page\":\"C1\",\"items\":[\"yellow\",\"brown\",\"black\"],"
            "\"line\":\"100.00 "
            "nF\",\"whole\":true},{\"page\":\"C2\",\"items\":[\"black\",\"brown\",\"black\","
            "\"yellow\",\"green\"],\"line\":\"100.00 nF 5% TC: "
            "0\",\"whole\":false},{\"page\":\"C4\",\"items\":[\"brown\",\"black\",\"gray\","
            "\"black\"],\"line\":\"  0.10 uF 10V\",\"whole\":false}],\"notes\":[]}\n",
            ""},
        CliCase{"code EIA-96 letter",
                {"--code", "01G"},
                "",
                2,
                "",
                "tavrix-decode: 01G: G is not an EIA-96 multiplier letter; the letters are Z Y R X "
                "S A B H C D E F\n"},
        CliCase{"code EIA-96 range",
                {"--code", "97C"},
                "",
                2,
                "",
                "tavrix-decode: 97C: EIA-96 values run from 01 to 96\n"},
        CliCase{"code needs the kind",
                {"--code", "4R7"},
                "",
                2,
                "",
                "tavrix-decode: 4R7: reads as a resistor (4.70 ohm), a capacitor (4.70 pF) or an "
                "inductor (4.70 uH); give the kind\n"},
        CliCase{
            "code of another kind",
            {"--code", "R", "2A104J"},
            "",
            2,
            "",
            "tavrix-decode: 2A104J: not a resistor code; it reads as a capacitor (100.00 nF)\n"},
        CliCase{"code kind letter",
                {"--code", "X", "472"},
                "",
                2,
                "",
                "tavrix-decode: X: the kind is R, C or L, as in --code R 472, or left out\n"},
        CliCase{"code kilovolts", {"--code", "102", "1KV"}, "", 0, "  1.00 nF 1000V\n", ""},
        CliCase{"code letter apart", {"--code", "104", "K"}, "", 0, "100.00 nF +/- 10%\n", ""},
        CliCase{"code every figure", {"--code", "96Z"}, "", 0, " 0.976 ohm\n", ""},
        CliCase{"code unit letter", {"--code", "47nF"}, "", 0, " 47.00 nF\n", ""},
        CliCase{"code missing",
                {"--code"},
                "",
                2,
                "",
                "tavrix-decode: --code takes a printed code, for example --code R 472\n"}),
    NameOf);

// An output that takes nothing, as a full disk or a reader gone.
class LostOutput : public std::streambuf {
protected:
    // The stream buffer sets up no space of its own, so each single character comes here at once.
    // The end-of-file value says that it was not taken, and the stream above then marks itself as
    // bad.
    int_type overflow(int_type) override { return traits_type::eof(); }
    // Whole texts come this way. Taking 0 of the characters offered is fewer than asked, which
    // also marks the stream as bad. Nothing is kept for later, so the failure shows at the first
    // write and not at the flush, and the stream has to remember it until Run looks.
    std::streamsize xsputn(const char *, std::streamsize) override { return 0; }
};

// Two things are tested: that a batch whose answers go nowhere ends with the status for a lost
// output, and that it ends early, without working through input whose answers nobody can get. The
// first could hold without the second, so the input left over is counted as well.
TEST(CliOutput, LostOutputFailsAndBatchStopsAtOnce) {
    std::string lines;
    // Each line is a good one, so no message about a wrong line can come before the one looked
    // for. A thousand of them make it plain whether the batch stopped or read on to the end.
    for (int i = 0; i < 1000; ++i)
        lines += "R1 brown black brown\n";
    // Kept by name because it is used twice: Run reads from it, and the loop at the end counts
    // what Run left there.
    std::istringstream in(lines);
    // Declared before the stream that uses it, since the stream only points at its buffer: locals
    // go in reverse order, so the buffer is still there when the stream is destroyed.
    LostOutput lost;
    // Starts in a good state, because it has a buffer, and turns bad with the first answer
    // written. The batch therefore cannot know beforehand and must look after writing.
    std::ostream out(&lost);
    // A stream that works, apart from the lost one, as when only standard output is full or
    // closed; otherwise the message could not be read back.
    std::ostringstream err;
    // 3 is the status of OutputLost. All the lines are good, so a run that did not notice the loss
    // would give 0 here.
    EXPECT_EQ(tavrix::cli::Run({"--batch"}, in, out, err), 3);
    // Only the beginning is compared: after it may come the system's own words for the error,
    // which differ between systems, or nothing when no error number is set. As the text must start
    // this way, no other message may come before it. The whole text is printed if the check fails.
    EXPECT_TRUE(err.str().starts_with("tavrix-decode: cannot write the output")) << err.str();
    int left = 0;
    // Goes on from where the batch stopped reading. Had the batch read everything, the stream
    // would be at its end, the first getline would fail and left would stay 0.
    for (std::string line; std::getline(in, line);)
        ++left;
    // 1000 lines less 998 allows the batch to have taken two at most: one whose answer is lost,
    // and one more read before the loss is noticed. It is a lower limit, so stopping after a
    // single line, with 999 left, passes too.
    EXPECT_GE(left, 998);
}

// The same loss without --batch. Decode writes its answer and returns Found without a look at the
// stream, so here it is the check at the end of Run alone that turns the status into a failure.
TEST(CliOutput, LostOutputOfOneAnswerFails) {
    // Empty, and it stays unread: only --batch is handed the input.
    std::istringstream in;
    LostOutput lost;
    // Bound to the buffer above, which refuses the answer's first text; the later ones are then
    // not even tried, as a bad stream passes nothing on.
    std::ostream out(&lost);
    std::ostringstream err;
    // Brown, black, brown is 10 x 10^1 = 100 ohm, a good selection, so 2 cannot come from the
    // arguments and 0 would mean that the lost answer went unnoticed.
    EXPECT_EQ(tavrix::cli::Run({"R1", "brown", "black", "brown"}, in, out, err), 3);
    // The message comes from Run, after the command has returned, so it is there for every mode
    // and not only for --batch.
    EXPECT_TRUE(err.str().starts_with("tavrix-decode: cannot write the output")) << err.str();
}

} // namespace
