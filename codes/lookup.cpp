/*
 * Finds the band selections behind a typed value and explains a selection. The search works from
 * the pages' own result lines: on first use each selection of a page is decoded, its line is read
 * back into an integer key and a tolerance, and the sorted entries are kept for the life of the
 * program. Typed text becomes a Query that leads to the same kind of key, hundredths of the base
 * unit or a packed type number, so finding is a binary search. Describe reads one decoded line the
 * same way and fills the Details that DetailLines turns into text.
 */
#include "lookup.h"

#include "eseries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <mutex>

namespace tavrix::codes {
namespace {

// Folds ASCII letters only, whatever the locale; the bytes of a multi-byte character pass through
// unchanged.
constexpr char Lower(char c) {
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// Texts of different length compare unequal, so no length check is needed; letters outside ASCII
// must match byte for byte.
bool SameLetters(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// The first few blank-separated words of a text, without allocating: the
// index reads every line of a page through this.
struct FirstWords {
    // Enough for the callers here: ReadLine takes two words and ReadTolerance looks no further
    // than the third.
    static constexpr std::size_t Most = 4;
    std::array<std::string_view, Most> words{};
    std::size_t count = 0;

    // Stops at the fourth word even when more text follows, so count tells how many were stored,
    // not how many the text has. The words are views, valid while the text is.
    explicit FirstWords(std::string_view text) {
        std::size_t at = 0;
        while (count < Most) {
            while (at < text.size() && (text[at] == ' ' || text[at] == '\t'))
                ++at;
            if (at == text.size())
                break;
            const std::size_t start = at;
            while (at < text.size() && text[at] != ' ' && text[at] != '\t')
                ++at;
            words[count++] = text.substr(start, at - start);
        }
    }
    // An index past the end gives an empty word, which lets ReadTolerance look ahead without
    // checking count.
    std::string_view operator[](std::size_t i) const { return i < count ? words[i] : ""; }
};

// Unlike FirstWords it keeps every word. The views point into the text, and ParseQuery relies on
// that to cut out the stretch between two words.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t start = text.find_first_not_of(" \t", at);
        if (start == std::string_view::npos)
            break;
        const std::size_t end = std::min(text.find_first_of(" \t", start), text.size());
        words.push_back(text.substr(start, end - start));
        at = end;
    }
    return words;
}

// Ten to a power, exactly, for the shifts of Decimal (0 <= exponent <= 18).
std::int64_t Pow10(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// A decimal number "12", "4.7", ".5" in units of 10^-decimals; nothing when
// the text is not one or has more decimals than that.
std::optional<std::int64_t> ParseFixed(std::string_view text, int decimals) {
    // With two decimals allowed, "4.7" gathers 47 with one digit after the point, and the last
    // line scales it by 10 to 470.
    std::int64_t units = 0;
    int after = -1;
    bool digits = false;
    for (char c : text) {
        if (c == '.' && after < 0) {
            after = 0;
            continue;
        }
        // The limit leaves room for the next digit, so units * 10 + 9 cannot overflow. A sign or a
        // second point is no digit and fails here.
        if (!IsDigit(c) || units > std::numeric_limits<std::int64_t>::max() / 100)
            return std::nullopt;
        // A digit too many is refused even when it is a zero: "4.700" does not read with two
        // decimals.
        if (after >= 0 && ++after > decimals)
            return std::nullopt;
        units = units * 10 + (c - '0');
        digits = true;
    }
    if (!digits)
        return std::nullopt;
    return units * Pow10(decimals - std::max(after, 0));
}

// --- Units -----------------------------------------------------------------

// The power of ten of a unit word's prefix: "kohm" 3, "nF" -9, "uH" -6.
std::optional<int> UnitExponent(std::string_view unit) {
    // The match is case-sensitive, which keeps m and M apart. Typed units, with their looser
    // spelling, go through IsUnitWord and ParseNumber instead.
    for (std::string_view symbol : {"ohm", "F", "H"})
        if (unit.ends_with(symbol)) {
            const std::string_view prefix = unit.substr(0, unit.size() - symbol.size());
            if (prefix.empty())
                return 0;
            if (prefix.size() != 1)
                return std::nullopt;
            switch (prefix[0]) {
            case 'p':
                return -12;
            case 'n':
                return -9;
            case 'u':
                return -6;
            case 'm':
                return -3;
            case 'k':
                return 3;
            case 'M':
                return 6;
            case 'G':
                return 9;
            default:
                return std::nullopt;
            }
        }
    return std::nullopt;
}

// A base unit that UnitExponent does not know counts as 10^0.
int BaseExponent(const PageInfo &page) {
    return UnitExponent(page.baseUnit).value_or(0);
}

// --- Reading a result line ---------------------------------------------------

// A tolerance figure "5", "0.25", "-20" in thousandths.
std::optional<std::int64_t> Thousandths(std::string_view text) {
    return ParseFixed(text, 3);
}

// The tolerance at the start of what follows a line's unit: " +/- 5%",
// " +/- 20 %", " +/- 0.25 pF", " -20% +80%", " 2% TC: 0", " -% TC: +500".
Tolerance ReadTolerance(std::string_view rest) {
    const FirstWords words(rest);
    const auto word = [&](std::size_t i) { return words[i]; };
    std::size_t at = 0;
    // The sign moves the figure to the next word. at also records that it was there, because the
    // two-sided form is only looked for without it and pF only with it.
    if (word(0) == "+/-")
        at = 1;
    std::string_view figure = word(at);
    if (at == 0 && figure == "-%")
        return {Tolerance::Kind::Unknown};
    if (at == 0 && figure.starts_with('-') && figure.ends_with('%') && word(1).starts_with('+') &&
        word(1).ends_with('%')) {
        // "-20% +80%" loses its signs and per cent marks here and gives 20000 and 80000
        // thousandths.
        const auto minus = Thousandths(figure.substr(1, figure.size() - 2));
        const auto plus = Thousandths(word(1).substr(1, word(1).size() - 2));
        if (minus && plus)
            return {Tolerance::Kind::Percent, *minus, *plus};
        return {};
    }
    Tolerance::Kind kind = Tolerance::Kind::None;
    if (figure.ends_with('%')) {
        kind = Tolerance::Kind::Percent;
        figure.remove_suffix(1);
    } else if (word(at + 1) == "%") {
        // The mark stands apart: in "+/- 20 %" the figure is the word 20 and the next word is the
        // mark.
        kind = Tolerance::Kind::Percent;
    } else if (at == 1 && word(at + 1) == "pF") {
        kind = Tolerance::Kind::Picofarad;
    }
    const auto amount = Thousandths(figure);
    if (kind == Tolerance::Kind::None || !amount)
        return {};
    return {kind, *amount, *amount};
}

// What a numeric line says: its number, unit and tolerance.
struct LineReading {
    std::int64_t hundredths = 0; // of the line's unit
    // A view into the line that was read, so it must not outlive that line.
    std::string_view unit;
    int exponent = 0; // of the line's unit over the base unit
    Tolerance tolerance;
};

std::optional<LineReading> ReadLine(const PageInfo &page, std::string_view line) {
    const FirstWords words(line);
    if (words.count < 2)
        return std::nullopt;
    const auto number = ParseFixed(words[0], 2);
    const auto exponent = UnitExponent(words[1]);
    if (!number || !exponent)
        return std::nullopt;
    // The words are views into the line, so pointer arithmetic finds where the unit ends and the
    // tolerance text starts.
    const std::size_t unitEnd = std::size_t(words[1].data() + words[1].size() - line.data());
    // On a page counted in ohms, "4.70 kohm +/- 5%" gives 470 hundredths, exponent 3 and 5000
    // thousandths both ways.
    return LineReading{*number, words[1], *exponent - BaseExponent(page),
                       ReadTolerance(line.substr(unitEnd))};
}

// A diode's type number as one key: digit count, digits, letter.
std::optional<std::int64_t> TypeKey(std::string_view typeNumber) {
    // Capitals are expected; ParseTypeNumber raises typed text before it comes here.
    if (!typeNumber.starts_with("1N"))
        return std::nullopt;
    typeNumber.remove_prefix(2);
    std::int64_t letter = 0;
    if (!typeNumber.empty() && !IsDigit(typeNumber.back())) {
        // A counts as 1 and B as 2, so that 0 is left for a number without a letter.
        letter = typeNumber.back() - 'A' + 1;
        typeNumber.remove_suffix(1);
    }
    if (typeNumber.empty() || typeNumber.size() > 9 || !std::ranges::all_of(typeNumber, IsDigit))
        return std::nullopt;
    // The digit count keeps 1N914 apart from 1N0914, and at most nine digits stay below the 10^9
    // it is multiplied by. 1N4148B becomes (4 * 10^9 + 4148) * 64 + 2 = 256000265474.
    return (std::int64_t(typeNumber.size()) * 1'000'000'000 +
            std::atoll(std::string(typeNumber).c_str())) *
               64 +
           letter;
}

// The key a line is found by: hundredths of the base unit, or a type number.
std::optional<std::int64_t> LineKey(const PageInfo &page, std::string_view line,
                                    Tolerance *tolerance) {
    // A type number has no tolerance, so the caller's is left untouched. The pointer may also be
    // null when only the key is wanted.
    if (page.family == Family::Diode)
        return TypeKey(line);
    const auto reading = ReadLine(page, line);
    if (!reading)
        return std::nullopt;
    if (tolerance)
        *tolerance = reading->tolerance;
    std::int64_t key = reading->hundredths;
    // This only scales up, so a line's unit must not be smaller than the page's base unit. For
    // 4.70 kohm over ohms, 470 becomes 470000.
    for (int i = 0; i < reading->exponent; ++i)
        key *= 10;
    return key;
}

// --- The index of a page ---------------------------------------------------

struct Entry {
    // Not unique: selections that differ only in tolerance share it.
    std::int64_t key;
    std::uint32_t combination; // the selection's number in list order
    std::uint16_t tolerance;   // into PageIndex::tolerances
};

// Entries against a key, for the binary searches.
struct ByKey {
    // equal_range compares in both directions, entry with key and key with entry, hence two
    // overloads; lower_bound needs just this one.
    bool operator()(const Entry &entry, std::int64_t key) const { return entry.key < key; }
    bool operator()(std::int64_t key, const Entry &entry) const { return key < entry.key; }
};

struct PageIndex {
    std::vector<std::size_t> sizes; // items per band
    std::vector<Entry> entries;     // by key, then in list order
    // Each distinct tolerance once, in order of first appearance. Entries refer to them by
    // position, so none may be moved or removed.
    std::vector<Tolerance> tolerances;
};

// Undoes the counting of BuildIndex by reading the number as mixed-radix digits, the last band
// being the lowest. With sizes 2 and 3, number 5 gives 5 % 3 = 2 and then 5 / 3 = 1, so items 1
// and 2.
Selection SelectionOf(const PageIndex &index, std::uint32_t combination) {
    Selection selection(index.sizes.size());
    for (std::size_t band = index.sizes.size(); band-- > 0;) {
        selection[band] = int(combination % index.sizes[band]);
        combination /= std::uint32_t(index.sizes[band]);
    }
    return selection;
}

// Decodes every selection of the page, so the cost is the product of the band sizes. Entries keep
// no text; a line is decoded again when it is needed.
std::unique_ptr<PageIndex> BuildIndex(const PageInfo &page) {
    auto index = std::make_unique<PageIndex>();
    std::uint32_t total = 1;
    for (std::size_t band = 0; band < BandCount(page); ++band) {
        index->sizes.push_back(ItemCount(page, band));
        total *= std::uint32_t(index->sizes.back());
    }
    index->entries.reserve(total);
    Selection selection(index->sizes.size());
    for (std::uint32_t combination = 0; combination < total; ++combination) {
        // Counts like an odometer: the loop moves on to the band on the left only while the raised
        // one has reached its size and is set back to 0. The order must stay the one SelectionOf
        // undoes.
        if (combination > 0) // the next selection in list order, last band fastest
            for (std::size_t band = selection.size();
                 band-- > 0 && ++selection[band] == int(index->sizes[band]);)
                selection[band] = 0;
        Tolerance tolerance;
        const auto key = LineKey(page, DecodeLine(*page.code, selection), &tolerance);
        if (!key)
            continue; // a line that shows no value cannot be found by one
        auto known = std::ranges::find(index->tolerances, tolerance);
        // insert returns the new element's place, which replaces an iterator that growth may have
        // invalidated.
        if (known == index->tolerances.end())
            known = index->tolerances.insert(known, tolerance);
        index->entries.push_back(
            {*key, combination, std::uint16_t(known - index->tolerances.begin())});
    }
    // Stable, so that selections with one key stay in list order, the order in which Find returns
    // them.
    std::ranges::stable_sort(index->entries, {}, &Entry::key);
    return index;
}

// Builds a page's index when it is first asked for. call_once makes other threads wait for that
// build, and afterwards the index is only read, so no lock is needed.
const PageIndex &IndexOf(const PageInfo &page) {
    static std::array<std::once_flag, Pages.size()> built;
    static std::array<std::unique_ptr<PageIndex>, Pages.size()> indexes;
    // Matched by the code pointer, so a copy of a PageInfo finds the same index. The code must
    // belong to a row of Pages; there is no answer for any other.
    const auto row = std::ranges::find(Pages, page.code, &PageInfo::code);
    const std::size_t at = std::size_t(row - Pages.begin());
    std::call_once(built[at], [&] { indexes[at] = BuildIndex(*row); });
    return *indexes[at];
}

// A query without a tolerance accepts every entry of its key.
bool Matches(const PageIndex &index, const Entry &entry, const Query &query) {
    return !query.tolerance || index.tolerances[entry.tolerance] == *query.tolerance;
}

// --- Parsing what users type ---------------------------------------------------

// The multiplier letters of a family, as powers of ten; 'R' is the decimal
// point in the base unit.
std::optional<int> PrefixExponent(Family family, char letter, int baseExponent) {
    if (letter == 'R' || letter == 'r')
        return baseExponent;
    switch (family) {
    case Family::Resistor:
        // Letter case matters for m and M, which are nine powers of ten apart, while k and g are
        // taken either way.
        switch (letter) {
        case 'm':
            return -3;
        case 'k':
        case 'K':
            return 3;
        case 'M':
            return 6;
        case 'G':
        case 'g':
            return 9;
        default:
            return std::nullopt;
        }
    case Family::Capacitor:
    case Family::Inductor:
        switch (letter) {
        case 'p':
        case 'P':
            if (family == Family::Inductor)
                return std::nullopt;
            return -12;
        case 'n':
        case 'N':
            return -9;
        case 'u':
        case 'U':
            return -6;
        case 'm':
            return -3;
        default:
            return std::nullopt;
        }
    case Family::Diode:
        break;
    }
    return std::nullopt;
}

// Goes on behind the inserted text, so a replacement that contains the searched text is not
// replaced again. The searched text must not be empty.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to), at += to.size();
    return text;
}

// "kohm", "k", "nF", "uH", "ohm": a unit written apart from its number.
bool IsUnitWord(const PageInfo &page, std::string_view word) {
    // The multi-byte signs for micro and ohm become plain letters first, so that the size tests
    // below can count one byte for a prefix.
    std::string text = Replace(Replace(std::string(word), "\xc2\xb5", "u"), "\xce\xa9", "ohm");
    std::string_view rest = text;
    for (std::string_view symbol : {"ohms", "ohm", "F", "H"})
        if (rest.size() >= symbol.size() &&
            SameLetters(rest.substr(rest.size() - symbol.size()), symbol)) {
            rest.remove_suffix(symbol.size());
            break;
        }
    if (rest.size() == text.size() && rest.size() != 1)
        return false; // neither a symbol nor a lone multiplier letter
    // The optional is tested for holding a value, not for the value itself. R is shut out because
    // it is a decimal point and not a unit. The symbol is not checked against the family here; the
    // value parsers refuse a foreign one.
    return rest.empty() || (rest.size() == 1 && rest[0] != 'R' && rest[0] != 'r' &&
                            PrefixExponent(page.family, rest[0], BaseExponent(page)));
}

ParsedQuery Error(std::string message) {
    return {std::nullopt, std::move(message)};
}

// A value in hundredths of the page's base unit.
ParsedQuery ParseNumber(const PageInfo &page, std::string_view input) {
    std::string text;
    for (char c : input)
        if (c != ' ' && c != '\t')
            text += c;
    text = Replace(Replace(Replace(std::move(text), "\xc2\xb5", "u"), "\xce\xbc", "u"), "\xce\xa9",
                   "ohm");
    const int base = BaseExponent(page);
    // The unit symbol, when written, makes a bare number mean ohms, farads
    // or henries; without it a bare number is in the base unit.
    bool symbol = false;
    std::string_view rest = text;
    const auto dropSymbol = [&](std::string_view word) {
        if (rest.size() >= word.size() &&
            SameLetters(rest.substr(rest.size() - word.size()), word)) {
            rest.remove_suffix(word.size());
            symbol = true;
        }
    };
    switch (page.family) {
    case Family::Resistor:
        dropSymbol("ohms");
        if (!symbol)
            dropSymbol("ohm");
        break;
    case Family::Capacitor:
        dropSymbol("F");
        break;
    case Family::Inductor:
        dropSymbol("H");
        break;
    case Family::Diode:
        break;
    }
    std::string digits;
    int decimals = -1; // digits after the point, -1 while there is none
    std::optional<int> exponent;
    // Takes "4k7" and "4.7k" to the same result: digits 47, one decimal, exponent 3.
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (IsDigit(c)) {
            digits += c;
            if (decimals >= 0)
                ++decimals;
        } else if (c == '.' && decimals < 0 && !exponent) {
            decimals = 0;
        } else if (!exponent && (decimals < 0 || i + 1 == rest.size())) {
            // A letter comes once, either in place of the point or as the very last character:
            // "4.7k" reads, "4.7k2" does not.
            exponent = PrefixExponent(page.family, c, base);
            if (!exponent)
                return Error("unknown multiplier letter '" + std::string(1, c) + "' in \"" +
                             std::string(input) + "\"");
            if (decimals < 0)
                decimals = 0; // the letter stands for the point
        } else {
            return Error("\"" + std::string(input) + "\" is not a value");
        }
    }
    if (digits.empty())
        return Error("\"" + std::string(input) + "\" is not a value");
    // For 4k7 in ohms the shift below is 3 - 0 + 2 - 1 = 4, so the digits 47 come out as 470000
    // hundredths.
    if (!exponent)
        exponent = symbol ? 0 : base;
    // digits x 10^(exponent - base - decimals) base units, in hundredths.
    int shift = *exponent - base + 2 - std::max(decimals, 0);
    // Leading zeros would otherwise count towards the limit of 18 digits. A typed zero leaves no
    // digits at all, which is handled as a case of its own below.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    Query query;
    // Used only when the digits do not fit the exact path. A very long number may end as infinity,
    // which the clamp below catches.
    long double approximate = 0;
    for (char c : digits)
        approximate = approximate * 10 + (c - '0');
    for (int i = 0; i < shift; ++i)
        approximate *= 10;
    for (int i = 0; i > shift; --i)
        approximate /= 10;
    // Zeros beyond the hundredths do not make a value inexact: 1.2300 in the base unit starts with
    // shift -2 and ends as 123 with shift 0.
    while (shift < 0 && !digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++shift;
    }
    if (digits.empty()) {
        query.value = 0;
    } else if (shift < 0 || digits.size() + std::size_t(shift) > 18) {
        query.exact = false; // finer than any line, or larger than all
        // Rounded up so that NearestValues splits at the right place: 1.234 is 123.4 hundredths
        // and becomes 124, with 123 below it and 124 above. The clamp comes before the cast, which
        // is undefined for a number out of range.
        query.value = approximate > 9e18L ? std::numeric_limits<std::int64_t>::max()
                                          : std::int64_t(std::ceil(approximate));
    } else {
        // At most 18 digits, shift included, which 64 bits hold.
        query.value = std::atoll(digits.c_str()) * Pow10(shift);
    }
    return {query, {}};
}

ParsedQuery ParseTypeNumber(std::string_view input) {
    std::string text;
    // Raised before the prefix test, so that "1n4148" is not given a second 1N.
    for (char c : Trim(input))
        text += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
    if (!text.starts_with("1N"))
        text.insert(0, "1N");
    // The key serves only as a check here; Find computes it again from the text.
    if (!TypeKey(text))
        return Error("\"" + std::string(input) + "\" is not a type number like 1N4148 or 4148B");
    Query query;
    query.typeNumber = text;
    return {query, {}};
}

std::optional<Tolerance> ParseTolerance(std::string_view input) {
    // Dropping the blanks makes "-20% +80%" one piece, which can then be cut at "%+".
    std::string text;
    for (char c : input)
        if (c != ' ' && c != '\t')
            text += c;
    text = Replace(std::move(text), "\xc2\xb1", "+/-");
    std::string_view rest = text;
    if (rest.starts_with("+/-"))
        rest.remove_prefix(3);
    if (rest == "-" || rest == "-%")
        return Tolerance{Tolerance::Kind::Unknown};
    if (rest.starts_with('-')) {
        const std::size_t plus = rest.find("%+");
        if (plus == std::string_view::npos || !rest.ends_with('%'))
            return std::nullopt;
        // In "-20%+80%" the cut is at 3, so the figures are 2 characters from 1 and 8 - 3 - 3 = 2
        // characters from 5. The closing per cent sign tested above keeps that length from going
        // below zero.
        const auto minus = Thousandths(rest.substr(1, plus - 1));
        const auto over = Thousandths(rest.substr(plus + 2, rest.size() - plus - 3));
        if (!minus || !over)
            return std::nullopt;
        return Tolerance{Tolerance::Kind::Percent, *minus, *over};
    }
    // A figure without a mark is taken as per cent, so "5" and "5%" mean the same.
    Tolerance::Kind kind = Tolerance::Kind::Percent;
    if (rest.ends_with('%')) {
        rest.remove_suffix(1);
    } else if (rest.size() > 2 && SameLetters(rest.substr(rest.size() - 2), "pF")) {
        kind = Tolerance::Kind::Picofarad;
        rest.remove_suffix(2);
    }
    const auto amount = Thousandths(rest);
    if (!amount)
        return std::nullopt;
    return Tolerance{kind, *amount, *amount};
}

bool ShowsTolerance(const PageInfo &page) {
    // Asks the tolerances found on the page's lines, which builds the index if need be. An unknown
    // tolerance counts as shown.
    return std::ranges::any_of(IndexOf(page).tolerances,
                               [](const Tolerance &t) { return t.kind != Tolerance::Kind::None; });
}

// --- Details ---------------------------------------------------------------

// Where this program reads a band otherwise than most marking charts.
struct ChartNote {
    const PageCode *page;
    // Counted from 0, as in a Selection.
    std::size_t band;
    int item;
    std::string_view text;
};
constexpr std::array<ChartNote, 2> ChartNotes{{
    {&C5Page, 2, 8, "the third digit 8 is read as x10^8 here; most charts read it as x0.01"},
    {&C5Page, 2, 9, "the third digit 9 is read as x10^9 here; most charts read it as x0.1"},
}};

void Range(Details &details, const LineReading &reading) {
    const Tolerance &tolerance = reading.tolerance;
    constexpr std::int64_t Whole = 100'000; // 100 % in thousandths of a per cent
    if (tolerance.kind == Tolerance::Kind::Percent) {
        // Nothing is rounded: the hundredths bring two places and the fraction of 100'000 five.
        // 470 hundredths at 5 % give 470 * 95000 = 44650000, which is 4.465, and 470 * 105000
        // gives 4.935.
        details.lineMin = Decimal{reading.hundredths * (Whole - tolerance.minus), 2 + 5};
        details.lineMax = Decimal{reading.hundredths * (Whole + tolerance.plus), 2 + 5};
    } else if (tolerance.kind == Tolerance::Kind::Picofarad) {
        // Thousandths of a picofarad, in the line's unit.
        const int scale = 3 + reading.exponent;
        // For 4.70 pF with 0.25 pF this is 470 * 10 = 4700 thousandths, so the limits are 4.45 and
        // 4.95. It counts on pF as the page's base unit, from which the exponent is measured.
        const std::int64_t value = reading.hundredths * Pow10(scale - 2);
        details.lineMin = Decimal{value - tolerance.minus, scale};
        details.lineMax = Decimal{value + tolerance.plus, scale};
    } else {
        // Without a figure the limits stay empty, and DetailLines goes by that.
        return;
    }
    // The same digits with fewer places give the base unit: 4.465 kohm at scale 7 is 4465 ohms at
    // scale 4.
    details.min = Decimal{details.lineMin->units, details.lineMin->scale - reading.exponent};
    details.max = Decimal{details.lineMax->units, details.lineMax->scale - reading.exponent};
}

// Gives each band the colour of its mirror band and looks it up in the band's own list. The
// outcome is either a full reversed selection or the first band whose list lacks the colour, not
// both. The bands must be lists of colours, since items is indexed directly.
void Reverse(Details &details, const PageInfo &page, BandSelection selection) {
    const std::span<const BandList> bands = page.code->bands;
    Selection reversed(bands.size());
    for (std::size_t band = 0; band < bands.size(); ++band) {
        const std::size_t from = bands.size() - 1 - band;
        const Colour colour = bands[from].items[std::size_t(selection[from])].colour;
        const std::span<const BandItem> items = bands[band].items;
        const auto found = std::ranges::find(items, colour, &BandItem::colour);
        if (found == items.end()) {
            const bool digit = std::ranges::all_of(
                items, [](const BandItem &item) { return item.meaning.kind == Meaning::Digit; });
            details.unreadable = Unreadable{colour, band, digit};
            return;
        }
        reversed[band] = int(found - bands[band].items.begin());
    }
    // Decoded first, because the move on the next line gives the selection away.
    details.reversedLine = DecodeLine(page, reversed);
    details.reversed = std::move(reversed);
}

std::string Joined(const std::vector<std::string> &items, std::string_view separator) {
    std::string text;
    for (const std::string &item : items) {
        if (!text.empty())
            text += separator;
        text += item;
    }
    return text;
}

// Indexed by the band's position from 0, so a digit band reported by UnreadableText must lie
// within the first six.
constexpr std::array<std::string_view, 6> PlaceNames{"first",  "second", "third",
                                                     "fourth", "fifth",  "sixth"};

} // namespace

// Ignores letter case and returns a pointer into Pages, which the caller does not own, or nullptr.
const PageInfo *FindPage(std::string_view caption) {
    const auto row = std::ranges::find_if(
        Pages, [&](const PageInfo &page) { return SameLetters(page.caption, caption); });
    return row == Pages.end() ? nullptr : &*row;
}

std::size_t BandCount(const PageInfo &page) {
    return page.code->bands.size();
}

std::size_t ItemCount(const PageInfo &page, std::size_t band) {
    return ItemCount(page.code->bands[band]);
}

std::string ItemText(const PageInfo &page, std::size_t band, int item, ColourNameTable names) {
    const BandList &list = page.code->bands[band];
    // An empty colour list means that the band has texts of its own. The item is not range-checked
    // in either case.
    if (list.items.empty())
        return list.formItems[std::size_t(item)].text;
    return names[list.items[std::size_t(item)].colour];
}

std::vector<std::string> ItemTexts(const PageInfo &page, std::size_t band, ColourNameTable names) {
    std::vector<std::string> texts;
    for (std::size_t item = 0; item < ItemCount(page, band); ++item)
        texts.push_back(ItemText(page, band, int(item), names));
    return texts;
}

// Returns -1 when nothing fits. The band's own texts go first, so a name in the table wins over an
// alias of the same spelling.
int ResolveItem(const PageInfo &page, std::size_t band, std::string_view text,
                ColourNameTable names) {
    text = Trim(text);
    const BandList &list = page.code->bands[band];
    for (std::size_t item = 0; item < ItemCount(list); ++item)
        if (SameLetters(list.items.empty() ? std::string_view(list.formItems[item].text)
                                           : std::string_view(names[list.items[item].colour]),
                        text))
            return int(item);
    struct Alias {
        std::string_view text;
        Colour colour;
    };
    // These stay English whatever language the names are in. They lead to colours, so they find
    // nothing in a band that has texts of its own.
    constexpr std::array<Alias, 4> Aliases{
        {{"violet", Viola}, {"grey", Gray}, {"none", NoBand}, {"-", NoBand}}};
    const std::span<const BandItem> items = page.code->bands[band].items;
    // An alias fits only where the band offers its colour: "none" fails on a band without NoBand.
    for (const Alias &alias : Aliases)
        if (SameLetters(alias.text, text))
            if (const auto found = std::ranges::find(items, alias.colour, &BandItem::colour);
                found != items.end())
                return int(found - items.begin());
    return -1;
}

std::string DecodeLine(const PageInfo &page, BandSelection selection) {
    return DecodeLine(*page.code, selection);
}

// Works on the digits as text, so nothing is rounded: 5 at scale 3 is padded to 0005 and split
// into 0.005. 4700 at scale 3 gives 4.7, or 4.70 when two decimals are asked for.
std::string ToText(Decimal number, int minDecimals) {
    const bool negative = number.units < 0;
    std::string digits = std::to_string(negative ? -number.units : number.units);
    int scale = number.scale;
    // A negative scale stands for trailing zeros: 47 at scale -2 becomes 4700.
    for (; scale < 0; ++scale)
        digits += '0';
    if (digits.size() <= std::size_t(scale))
        digits.insert(0, std::size_t(scale) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - std::size_t(scale));
    std::string fraction = digits.substr(digits.size() - std::size_t(scale));
    while (fraction.size() > std::size_t(std::max(minDecimals, 0)) && fraction.back() == '0')
        fraction.pop_back();
    while (fraction.size() < std::size_t(std::max(minDecimals, 0)))
        fraction += '0';
    return (negative ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

// Except for the empty text, these are spellings that ParseTolerance accepts, so a shown tolerance
// can be typed back in.
std::string ToText(const Tolerance &tolerance) {
    const auto figure = [](std::int64_t thousandths) { return ToText(Decimal{thousandths, 3}); };
    switch (tolerance.kind) {
    case Tolerance::Kind::None:
        return {};
    case Tolerance::Kind::Unknown:
        return "-%";
    case Tolerance::Kind::Picofarad:
        return figure(tolerance.minus) + "pF";
    case Tolerance::Kind::Percent:
        if (tolerance.minus != tolerance.plus)
            return "-" + figure(tolerance.minus) + "% +" + figure(tolerance.plus) + "%";
        return figure(tolerance.minus) + "%";
    }
    return {};
}

// A bad value is reported before a bad tolerance. A blank tolerance sets no condition, and a page
// whose lines show none refuses one instead of finding nothing.
ParsedQuery ParseQuery(const PageInfo &page, std::string_view value, std::string_view tolerance) {
    ParsedQuery parsed =
        page.family == Family::Diode ? ParseTypeNumber(value) : ParseNumber(page, value);
    if (!parsed.query || Trim(tolerance).empty())
        return parsed;
    if (!ShowsTolerance(page))
        return Error(std::string(page.caption) + " lines show no tolerance");
    parsed.query->tolerance = ParseTolerance(tolerance);
    if (!parsed.query->tolerance)
        return Error("\"" + std::string(Trim(tolerance)) +
                     "\" is not a tolerance like 5%, 0.25pF or -20% +80%");
    return parsed;
}

ParsedQuery ParseQuery(const PageInfo &page, std::string_view text) {
    const std::vector<std::string_view> words = Words(text);
    if (words.empty())
        return Error("no value");
    // A unit written apart ("4.70 kohm") belongs to the value.
    std::size_t valueEnd = 1;
    const auto isUnit = [&](std::string_view word) { return IsUnitWord(page, word); };
    // For "4.70 kohm +/- 5%" this stops at 2, so the value is "4.70 kohm" and the tolerance "+/-
    // 5%".
    while (valueEnd < words.size() && isUnit(words[valueEnd]))
        ++valueEnd;
    const auto end = [](std::string_view word) { return word.data() + word.size(); };
    // Cut from the text itself, from the start of the first word to the end of the last, blanks
    // between them included; the parsers drop those.
    const std::string_view value(words[0].data(),
                                 std::size_t(end(words[valueEnd - 1]) - words[0].data()));
    const std::string_view tolerance =
        valueEnd < words.size()
            ? std::string_view(words[valueEnd].data(),
                               std::size_t(end(words.back()) - words[valueEnd].data()))
            : std::string_view{};
    return ParseQuery(page, value, tolerance);
}

// Returns the selections in list order, or an empty list when none has the value and tolerance.
std::vector<Selection> Find(const PageInfo &page, const Query &query) {
    std::vector<Selection> found;
    std::int64_t key = query.value;
    if (page.family == Family::Diode) {
        const auto typeKey = TypeKey(query.typeNumber);
        if (!typeKey)
            return found;
        key = *typeKey;
    } else if (!query.exact) {
        // The value was rounded or clamped, so searching for it could match a number that was not
        // typed.
        return found;
    }
    const PageIndex &index = IndexOf(page);
    const auto [first, last] =
        std::equal_range(index.entries.begin(), index.entries.end(), key, ByKey{});
    for (auto entry = first; entry != last; ++entry)
        if (Matches(index, *entry, query))
            found.push_back(SelectionOf(index, entry->combination));
    return found;
}

// Gives at most two values, the lower one first, both held to the query's tolerance. A single
// result does not tell which side it comes from.
std::vector<std::string> NearestValues(const PageInfo &page, const Query &query) {
    std::vector<std::string> nearest;
    if (page.family == Family::Diode)
        return nearest;
    const PageIndex &index = IndexOf(page);
    const auto valueText = [&](const Entry &entry) {
        // An entry exists only for a line that had a number and a unit, so both words are there.
        const std::string line = DecodeLine(page, SelectionOf(index, entry.combination));
        const FirstWords words(line);
        return std::string(words[0]) + " " + std::string(words[1]);
    };
    const auto matching = [&](const Entry &entry) { return Matches(index, entry, query); };
    // The first entry at or above the value. The searches walk down and up from here until a
    // tolerance fits.
    const auto at =
        std::lower_bound(index.entries.begin(), index.entries.end(), query.value, ByKey{});
    // The largest value below: the last matching entry before at.
    const auto below = std::find_if(std::make_reverse_iterator(at), index.entries.rend(), matching);
    if (below != index.entries.rend())
        nearest.push_back(valueText(*below));
    // An exact value is skipped, as it is not its own neighbour. After rounding up, an equal key
    // counts as above, since the typed number lies just below it.
    auto above = std::find_if(at, index.entries.end(), [&](const Entry &entry) {
        return (!query.exact || entry.key != query.value) && matching(entry);
    });
    if (above != index.entries.end())
        nearest.push_back(valueText(*above));
    return nearest;
}

// Goes by significant digits and ignores the scale and sign: 4.7, 470 and 4700 are all looked up
// as 470.
std::vector<std::string_view> SeriesOf(Decimal value) {
    std::vector<std::string_view> series;
    std::int64_t units = value.units < 0 ? -value.units : value.units;
    // Zero has no significant digits, and the loop below would never end on it.
    if (units == 0)
        return series;
    while (units % 10 == 0)
        units /= 10;
    // Three significant digits, 100 to 999.
    if (units >= 1000)
        return series;
    // Shorter numbers are filled up: 47 becomes 470 and 5 becomes 500.
    while (units < 100)
        units *= 10;
    const auto has = [](std::span<const std::int16_t> table, std::int64_t number) {
        return std::ranges::find(table, number) != table.end();
    };
    // A table that starts below 100 lists two-digit values: 470 is looked up there as 47, while
    // 475 is refused for its last digit. The other tables are searched with all three digits.
    for (const ESeries &row : ESeriesTables)
        if (row.values.front() < 100 ? units % 10 == 0 && has(row.values, units / 10)
                                     : has(row.values, units))
            series.push_back(row.name);
    return series;
}

// Decodes the line first and reads the figures back from it, so that the details agree with what
// the line shows.
Details Describe(const PageInfo &page, BandSelection selection) {
    Details details;
    details.line = DecodeLine(page, selection);
    details.baseUnit = page.baseUnit;
    if (page.family != Family::Diode)
        if (const auto reading = ReadLine(page, details.line)) {
            details.numeric = true;
            details.unit = reading->unit;
            // Brought to the base unit through the scale alone: 4.70 kohm is 470 at scale 2 - 3 =
            // -1, which is 4700.
            details.value = Decimal{reading->hundredths, 2 - reading->exponent};
            details.tolerance = reading->tolerance;
            Range(details, *reading);
            details.seriesApply = true;
            details.series = SeriesOf(details.value);
        }
    if (page.family == Family::Resistor)
        Reverse(details, page, selection);
    for (const ChartNote &note : ChartNotes)
        if (note.page == page.code && note.band < selection.size() &&
            selection[note.band] == note.item)
            details.notes.emplace_back(note.text);
    return details;
}

// The band counts from 0, hence the + 1; a digit band is named by its place instead.
std::string UnreadableText(const Unreadable &why, ColourNameTable names) {
    const std::string &colour = names[why.colour];
    if (why.digit)
        return colour + " would become the " + std::string(PlaceNames[why.band]) + " digit";
    return colour + " would become band " + std::to_string(why.band + 1) + ", which has no " +
           colour;
}

// The order is fixed: range, series, reversed reading, notes. The details must come from Describe
// for the same page, because the reversed items are named from that page's lists.
std::vector<std::string> DetailLines(const PageInfo &page, const Details &details,
                                     ColourNameTable names) {
    std::vector<std::string> lines;
    if (!details.numeric) {
        lines.emplace_back("range: none, a type number has no value or tolerance");
    } else if (details.lineMin) {
        // Range sets both limits or neither, so testing one covers the other. At least two
        // decimals are shown: 4.465 stays as it is and 4.5 becomes 4.50.
        lines.push_back("range: " + ToText(*details.lineMin, 2) + " to " +
                        ToText(*details.lineMax, 2) + " " + std::string(details.unit));
    } else if (details.tolerance.kind == Tolerance::Kind::Unknown) {
        lines.emplace_back("range: unknown, this tolerance band has no figure at this value");
    } else {
        lines.emplace_back("range: none, this code carries no tolerance");
    }
    if (details.seriesApply) {
        std::vector<std::string> series(details.series.begin(), details.series.end());
        lines.push_back("E-series: " +
                        (series.empty() ? std::string("none") : Joined(series, ", ")));
    }
    if (details.reversed) {
        std::vector<std::string> items;
        for (std::size_t band = 0; band < details.reversed->size(); ++band)
            items.push_back(ItemText(page, band, (*details.reversed)[band], names));
        lines.push_back("reversed: " + Joined(items, ", ") + " = " +
                        std::string(Trim(details.reversedLine)));
    } else if (details.unreadable) {
        lines.push_back("reversed: cannot be read from the other end: " +
                        UnreadableText(*details.unreadable, names));
    }
    for (const std::string &note : details.notes)
        lines.push_back("note: " + note);
    return lines;
}

} // namespace tavrix::codes
