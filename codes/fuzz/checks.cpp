/*
 * Checks what must hold for a parsed query and aborts the process at the first breach. CheckQuery
 * follows the query to its selections and back: each one found is decoded to a line, which is read
 * here word by word and also parsed again. It then writes the query out, reparses it and compares
 * the two, and tries the nearest values when nothing was found. CheckValueText compares the typed
 * digits or type number with the parsed ones. Amounts are compared as whole hundredths of the
 * page's base unit.
 */
#include "checks.h"

#include "strings/colournames.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

namespace tavrix::codes::fuzz {
namespace {

// The unit words of the lines and their powers of ten, typed out here so
// that a line is read without the parser under test.
struct UnitWord {
    std::string_view word;
    // Relative to the unprefixed unit; LineShows uses the difference of two, such as 3 from ohm to
    // kohm.
    int exponent;
};
constexpr std::array<UnitWord, 10> UnitWords{{
    {"pF", -12},
    {"nF", -9},
    {"uF", -6},
    {"mF", -3},
    {"uH", -6},
    {"mH", -3},
    {"ohm", 0},
    {"kohm", 3},
    {"Mohm", 6},
    {"Gohm", 9},
}};

// The match is exact, case included: "Mohm" gives 6, "mohm" nothing.
std::optional<int> UnitExponent(std::string_view word) {
    for (const UnitWord &unit : UnitWords)
        if (unit.word == word)
            return unit.exponent;
    return std::nullopt;
}

// An exponent of zero or below gives 1, so LineShows rules out a unit finer than the base before
// it calls this.
std::int64_t TenTo(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// "4.70" in hundredths; nothing unless it has exactly two decimals.
std::optional<std::int64_t> Hundredths(std::string_view number) {
    const std::size_t point = number.find('.');
    // At most 15 digits before the point and two after it make 17, which fit in 64 bits.
    if (point == std::string_view::npos || point == 0 || number.size() - point != 3 || point > 15)
        return std::nullopt;
    std::int64_t units = 0;
    for (std::size_t i = 0; i < number.size(); ++i) {
        if (i == point)
            continue;
        if (number[i] < '0' || number[i] > '9')
            return std::nullopt;
        // The point is skipped, so "4.70" builds up as 4, 47, 470.
        units = units * 10 + (number[i] - '0');
    }
    return units;
}

// A figure in thousandths as the lines write it: "5", "0.25", "0.05".
std::string Figure(std::int64_t thousandths) {
    // Adding 1000 keeps the leading zeros of the fraction: 50 becomes "1050", then "050", and
    // without its last zero gives "0.05".
    std::string fraction = std::to_string(thousandths % 1000 + 1000).substr(1);
    while (!fraction.empty() && fraction.back() == '0')
        fraction.pop_back();
    const std::string whole = std::to_string(thousandths / 1000);
    return fraction.empty() ? whole : whole + "." + fraction;
}

// A tolerance as the lines write it, without blanks and without "+/-".
std::string Written(const Tolerance &tolerance) {
    switch (tolerance.kind) {
    case Tolerance::Kind::None:
        return {};
    case Tolerance::Kind::Unknown:
        return "-%";
    case Tolerance::Kind::Picofarad:
        return Figure(tolerance.minus) + "pF";
    case Tolerance::Kind::Percent:
        // Unequal sides are both written, as in "-20%+80%"; equal ones give a single figure such
        // as "5%".
        if (tolerance.minus != tolerance.plus)
            return "-" + Figure(tolerance.minus) + "%+" + Figure(tolerance.plus) + "%";
        return Figure(tolerance.minus) + "%";
    }
    return {};
}

// A normalized decimal as the lines write it: "6.3", "500".
std::string Written(Decimal number) {
    std::string digits = std::to_string(number.units);
    // A scale of zero or below means trailing zeros: 5 with scale -2 is "500".
    if (number.scale <= 0)
        return digits + std::string(std::size_t(-number.scale), '0');
    // Pads so that a digit stands before the point: 5 with scale 2 becomes "005", then "0.05".
    if (digits.size() <= std::size_t(number.scale))
        digits.insert(0, std::size_t(number.scale) + 1 - digits.size(), '0');
    return digits.insert(digits.size() - std::size_t(number.scale), ".");
}

// Whether text ends with the word, with no digit or point just before it.
bool EndsWithWord(std::string_view text, std::string_view word) {
    if (!text.ends_with(word))
        return false;
    if (text.size() == word.size())
        return true;
    // Keeps "5V" from matching the end of "25V", and "3V" the end of "6.3V".
    const char before = text[text.size() - word.size() - 1];
    return !(before >= '0' && before <= '9') && before != '.';
}

// Whether a line, read word by word, shows the query's value and the rest
// it gives: "  4.70 kohm +/- 5%" for 470000 hundredths of an ohm and 5%.
bool LineShows(const PageInfo &page, std::string_view line, const Query &query) {
    if (page.family == Family::Diode)
        return line == query.typeNumber;
    std::vector<std::string_view> words;
    for (std::size_t at = 0; (at = line.find_first_not_of(' ', at)) != std::string_view::npos;) {
        const std::size_t end = std::min(line.find(' ', at), line.size());
        words.push_back(line.substr(at, end - at));
        at = end;
    }
    if (words.size() < 2)
        return false;
    const auto number = Hundredths(words[0]);
    const auto unit = UnitExponent(words[1]);
    const auto base = UnitExponent(page.baseUnit);
    const auto shown = ShownHundredths(query);
    // The finer-unit test must come before TenTo. With base pF, "4.70 nF" is 470 times 10^3, or
    // 470000 hundredths.
    if (!number || !unit || !base || !shown || *unit < *base ||
        *number * TenTo(*unit - *base) != *shown)
        return false;
    // Joining the words without blanks makes "+/- 5%" and "+/-5%" compare alike.
    std::string tail;
    for (std::size_t word = 2; word < words.size(); ++word)
        tail += words[word];
    if (query.tolerance) {
        // Hides the hundredths of the same name. The tolerance must open the tail, and its percent
        // sign keeps "5%" from matching "50%".
        std::string_view shown = tail;
        if (shown.starts_with("+/-"))
            shown.remove_prefix(3);
        if (!shown.starts_with(Written(*query.tolerance)))
            return false;
    }
    if (query.coefficient) {
        const int ppm = *query.coefficient;
        // Two spellings count: "100ppm", or "TC:+100" with an explicit plus. A negative number
        // brings its own sign.
        if (!EndsWithWord(tail, std::to_string(ppm) + "ppm") &&
            !tail.ends_with("TC:" + std::string(ppm > 0 ? "+" : "") + std::to_string(ppm)))
            return false;
    }
    return !query.voltage || EndsWithWord(tail, Written(*query.voltage) + "V");
}

// The round trip in CheckQuery sees just the fields compared here, so a field added to Query needs
// a term too.
bool SameQuery(const Query &a, const Query &b) {
    return a.value == b.value && a.finer == b.finer && a.typeNumber == b.typeNumber &&
           a.tolerance == b.tolerance && a.coefficient == b.coefficient && a.voltage == b.voltage;
}

// The value as the page's lines write it ("4.70 kohm"), the type number of
// a diode; nothing when a line would round it.
std::optional<std::string> ValueSpelling(const PageInfo &page, const Query &query) {
    if (page.family == Family::Diode)
        return query.typeNumber;
    // The first item of each band is enough to get the units, so this works even when no selection
    // matches the query.
    const std::span<const UnitStep> units = Read(page, Selection(BandCount(page), 0)).units;
    const auto hundredths = ShownHundredths(query);
    if (!hundredths)
        return std::nullopt;
    const long double number = (long double)*hundredths / 100;
    // Lines have two decimals, so with a step of 10^3 the hundredths must divide by 1000: 470000
    // passes, while 470500 would need "4.705".
    if (*hundredths % TenTo(ExponentOf(StepFor(number, units))) != 0)
        return std::nullopt;
    return std::string(Trim(FormatWithUnit(number, units)));
}

// The rest of the query in the program's own spelling.
std::string RestSpelling(const Query &query) {
    // Stays empty when the query gives nothing besides its value; CheckQuery then adds no blank
    // after the value.
    std::string rest;
    const auto add = [&](const std::string &part) { rest += (rest.empty() ? "" : " ") + part; };
    if (query.tolerance)
        add(ToText(*query.tolerance));
    if (query.coefficient)
        add(std::to_string(*query.coefficient) + "ppm");
    if (query.voltage)
        add(ToText(*query.voltage) + "V");
    return rest;
}

// The digits of a text without its leading and trailing zeros.
std::string SignificantDigits(std::string_view text) {
    // Point, unit and decade drop out, so "4.7k" and "470000" both give "47"; zeros alone give an
    // empty text.
    std::string digits;
    for (const char c : text)
        if (c >= '0' && c <= '9')
            digits += c;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    return digits.substr(first, digits.find_last_not_of('0') + 1 - first);
}

} // namespace

void Require(bool holds, std::string_view what, std::string_view input) {
    if (holds)
        return;
    std::string shown;
    for (const char c : input) {
        // The backslash is escaped too, so that a printed "\x" can only come from an escape.
        if (c >= ' ' && c <= '~' && c != '\\') {
            shown += c;
        } else {
            char escaped[8];
            // Without the cast to unsigned char, a byte above 127 could be sign-extended and print
            // as eight hex digits.
            std::snprintf(escaped, sizeof escaped, "\\x%02x",
                          unsigned(static_cast<unsigned char>(c)));
            shown += escaped;
        }
    }
    std::fprintf(stderr, "broken: %.*s\ninput: \"%s\"\n", int(what.size()), what.data(),
                 shown.c_str());
    std::abort();
}

// Splits at the first blank, so "R2 4.7k 5%" leaves "4.7k 5%". The rest is a view and needs the
// input to stay alive.
PageInput SplitPage(std::string_view input) {
    const std::size_t blank = input.find(' ');
    if (blank == std::string_view::npos)
        return {};
    return {FindPage(input.substr(0, blank)), input.substr(blank + 1)};
}

const std::array<std::string, ColourCount> &EnglishNames() {
    // Built on the first call and kept, so the returned reference stays valid.
    static const std::array<std::string, ColourCount> names = tavrix::strings::ColourNameTexts();
    return names;
}

void CheckQuery(const PageInfo &page, const ParsedQuery &parsed, std::string_view input) {
    Require(parsed.query.has_value() == (parsed.error.kind == QueryError::Kind::None),
            "a query or an error, not both", input);
    // A rejected text is a proper outcome and ends the checks.
    if (!parsed.query)
        return;
    const Query &query = *parsed.query;
    if (page.family != Family::Diode)
        Require(query.value.units >= 0, "a value is not negative", input);

    std::vector<Selection> found = Find(page, query);
    for (const Selection &selection : found) {
        Require(selection.size() == BandCount(page), "a selection has an item per band", input);
        for (std::size_t band = 0; band < selection.size(); ++band)
            Require(selection[band] >= 0 && std::size_t(selection[band]) < ItemCount(page, band),
                    "a selection's items are in their bands", input);
        Require(Shows(Read(page, selection), query), "a found selection shows the query", input);
        const std::string line = DecodeLine(page, selection);
        Require(LineShows(page, line, query), "a found selection's line shows the query", input);
        const ParsedQuery again = ParseQuery(page, line);
        // Asks for Shows rather than SameQuery, because the line may state a tolerance or voltage
        // that the query left open.
        Require(again.query && Shows(Read(page, selection), *again.query),
                "a found selection's line finds it again", input);
    }
    // Sorting puts equal selections side by side, as adjacent_find needs; it loses Find's order,
    // so this comes after the loop.
    std::sort(found.begin(), found.end());
    Require(std::adjacent_find(found.begin(), found.end()) == found.end(),
            "no selection is found twice", input);

    const auto value = ValueSpelling(page, query);
    if (value) {
        const std::string rest = RestSpelling(query);
        const ParsedQuery apart = ParseQuery(page, *value, rest);
        Require(apart.query && SameQuery(*apart.query, query),
                "the query in its own spelling, value and rest apart, reads the same", input);
        const ParsedQuery whole = ParseQuery(page, rest.empty() ? *value : *value + " " + rest);
        Require(whole.query && SameQuery(*whole.query, query),
                "the query in its own spelling, as one text, reads the same", input);
    }

    if (found.empty())
        for (const std::string &nearest : NearestValues(page, query)) {
            const ParsedQuery near = ParseQuery(page, nearest, RestSpelling(query));
            // Parsed with the same rest, so the value must be reachable together with the query's
            // tolerance, coefficient and voltage.
            Require(near.query && !Find(page, *near.query).empty(),
                    "a nearest value is one that some selection shows", input);
        }
}

void CheckValueText(const PageInfo &page, std::string_view value, const ParsedQuery &parsed,
                    std::string_view input) {
    if (!parsed.query)
        return;
    const Query &query = *parsed.query;
    if (page.family == Family::Diode) {
        std::string typed;
        for (const char c : value)
            if (c != ' ' && c != '\t')
                typed += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        // Blanks are dropped and letters raised, so "1n 4148" and plain "4148" both fit "1N4148".
        Require(query.typeNumber == typed || query.typeNumber == "1N" + typed,
                "a type number is what was typed", input);
    } else if (const auto hundredths = ShownHundredths(query)) {
        // Compares digits but not size, and is skipped for a value that hundredths cannot hold.
        Require(SignificantDigits(value) == SignificantDigits(std::to_string(*hundredths)),
                "a value has the digits that were typed", input);
    }
}

} // namespace tavrix::codes::fuzz
