/*
 * Turns what a user types for a page into a Query: an exact decimal value in the page's base unit,
 * plus an optional tolerance, temperature coefficient and voltage, or a diode type number.
 * ParseQuery on a whole line first tries the text as a printed code, then splits it into words,
 * joins unit words to the number and hands the remainder to ParseRest. Failures travel back as a
 * QueryError inside ParsedQuery, which carries the offending text and sometimes the page's
 * caption, so nothing here words a message. The last helpers convert the exact value to hundredths
 * for callers that compare or show it. No state is kept between calls.
 */
#include "query.h"

#include "text.h"

#include <cstdlib>
#include <limits>
#include <variant>

namespace tavrix::codes {
namespace {

using Kind = QueryError::Kind;

// Builds a result without a query. The views are copied into strings, so the error may outlive the
// typed text it quotes.
ParsedQuery Error(Kind kind, std::string_view text = {}, std::string_view letter = {}) {
    return {std::nullopt, {kind, std::string(text), std::string(letter), {}, {}}};
}

// For problems that lie in what the page can hold and not in the spelling; the caption is given
// instead of the typed text.
ParsedQuery PageError(Kind kind, const PageInfo &page) {
    ParsedQuery parsed = Error(kind);
    parsed.error.page = page.caption;
    return parsed;
}

// The page's, for an example of a value there.
ParsedQuery NotAValue(const PageInfo &page, std::string_view text) {
    ParsedQuery parsed = Error(Kind::NotAValue, text);
    parsed.error.page = page.caption;
    return parsed;
}

// A comma is the decimal mark in many languages: "4,7k" is "4.7k".
constexpr bool IsDecimalMark(char c) {
    return c == '.' || c == ',';
}

// A decimal number "12", "4.7", "4,7", ".5" in units of 10^-decimals; nothing when
// the text is not one or has more decimals than that.
std::optional<std::int64_t> ParseFixed(std::string_view text, int decimals) {
    // Digits are gathered as one integer and scaled once at the end. With decimals 3, "4.7" gives
    // units 47 and after 1, so the scale is 10^2 and the result 4700.
    std::int64_t units = 0;
    int after = -1;
    bool digits = false;
    for (char c : text) {
        // A second mark fails this test and is then refused as a non-digit.
        if (IsDecimalMark(c) && after < 0) {
            after = 0;
            continue;
        }
        // Stopping at a hundredth of the int64 range leaves room for the multiplication by ten and
        // the added digit below.
        if (!IsDigit(c) || units > std::numeric_limits<std::int64_t>::max() / 100)
            return std::nullopt;
        // Excess decimals are refused even when they are zeros: "5.0000" is no number of
        // thousandths.
        if (after >= 0 && ++after > decimals)
            return std::nullopt;
        units = units * 10 + (c - '0');
        digits = true;
    }
    const std::int64_t scale = WholePowerOfTen(decimals - std::max(after, 0));
    // A text without a digit, such as "" or ".", ends here, as does a number that would overflow
    // when scaled.
    if (!digits || units > std::numeric_limits<std::int64_t>::max() / scale)
        return std::nullopt;
    return units * scale;
}

// A tolerance figure "5", "0.25", "20" in thousandths.
std::optional<std::int64_t> Thousandths(std::string_view text) {
    return ParseFixed(text, 3);
}

// A whole number with an optional sign: "+500", "-30", "100".
std::optional<int> SignedInteger(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.remove_prefix(1);
    }
    // Six digits at most keep the sum below within an int. A lone sign is empty by now and is
    // refused.
    if (text.empty() || text.size() > 6)
        return std::nullopt;
    int number = 0;
    for (char c : text) {
        if (!IsDigit(c))
            return std::nullopt;
        number = number * 10 + (c - '0');
    }
    return negative ? -number : number;
}

// A plain decimal "500", "6.3" as an exact number, normalized.
std::optional<Decimal> PlainDecimal(std::string_view text) {
    const std::size_t point = text.find_first_of(".,");
    // Asking ParseFixed for just as many decimals as were typed makes its scale 1, so the digits
    // come back unchanged: "6.3" becomes 63 with scale 1.
    const int decimals = point == std::string_view::npos ? 0 : int(text.size() - point - 1);
    if (decimals > 6)
        return std::nullopt;
    const auto units = ParseFixed(text, decimals);
    if (!units)
        return std::nullopt;
    return Normalized(Decimal{*units, decimals});
}

// The search resumes behind each inserted piece, so a replacement is not scanned again. The sought
// text must not be empty, or the loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at))
        text.replace(at, from.size(), to), at += to.size();
    return text;
}

// The power of ten of a unit word's prefix: "kohm" 3, "nF" -9, "uH" -6.
std::optional<int> UnitExponent(std::string_view unit) {
    // Case matters here, unlike in typed input: 'm' and 'M' differ by nine powers of ten. A symbol
    // alone gives 0, and a prefix longer than one letter gives nothing.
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

// A base unit that UnitExponent cannot read counts as power 0.
int BaseExponent(const PageInfo &page) {
    return UnitExponent(page.baseUnit).value_or(0);
}

// The multiplier letters of a family, as powers of ten; 'R' is the decimal
// point in the base unit.
std::optional<int> PrefixExponent(Family family, char letter, int baseExponent) {
    // Giving back the base exponent cancels out in ParseNumber, so "4R7" stays 4.7 of whatever the
    // base unit is.
    if (letter == 'R' || letter == 'r')
        return baseExponent;
    // Case is ignored except where it tells two multipliers apart: for resistors 'm' is milli and
    // 'M' mega. Capacitors and inductors take 'm' but not 'M', which leaves "M" free to be read as
    // a tolerance letter in ReadPrintedCode.
    switch (family) {
    case Family::Resistor:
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

// "kohm", "k", "nF", "uH", "ohm": a unit written apart from its number.
bool IsUnitWord(const PageInfo &page, std::string_view word) {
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
    // What is left after the symbol must be nothing or a multiplier of this family, so "nF" does
    // not join a resistor's value. A lone 'R' is excluded because PrefixExponent would accept it
    // as a decimal point.
    return rest.empty() || (rest.size() == 1 && rest[0] != 'R' && rest[0] != 'r' &&
                            PrefixExponent(page.family, rest[0], BaseExponent(page)));
}

// A value in hundredths of the page's base unit.
ParsedQuery ParseNumber(const PageInfo &page, std::string_view input) {
    // Blanks go first, so "4.70 kohm" and "4.70kohm" take the same path, and the micro and ohm
    // signs become plain letters, so the loop below can work byte by byte.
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
    // A view into text, shortened from the end; text must not change from here on.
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
        // At most one symbol is dropped; without the test a second one before "ohms" would vanish
        // as well.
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
    // Together with exponent this records the state of the scan. In "4k7" the letter sets exponent
    // 3 and decimals 0, and the 7 raises decimals to 1. In "4.7k" the point has opened the
    // decimals, so the letter is accepted as the last character alone.
    int decimals = -1; // digits after the point, -1 while there is none
    std::optional<int> exponent;
    for (std::size_t i = 0; i < rest.size(); ++i) {
        const char c = rest[i];
        if (IsDigit(c)) {
            digits += c;
            if (decimals >= 0)
                ++decimals;
        } else if (IsDecimalMark(c) && decimals < 0 && !exponent) {
            decimals = 0;
        } else if (!exponent && (decimals < 0 || i + 1 == rest.size())) {
            exponent = PrefixExponent(page.family, c, base);
            // "abc" is no value with a letter in it, "4x7" is.
            if (!exponent && digits.empty() && decimals < 0)
                return NotAValue(page, input);
            if (!exponent)
                return Error(Kind::UnknownMultiplierLetter, input, std::string(1, c));
            if (decimals < 0)
                decimals = 0; // the letter stands for the point
        } else {
            return NotAValue(page, input);
        }
    }
    if (digits.empty())
        return NotAValue(page, input);
    if (!exponent)
        exponent = symbol ? 0 : base;
    // digits x 10^power base units, exactly; beyond 18 significant digits
    // what is left out only puts the value above what is kept.
    int power = *exponent - base - std::max(decimals, 0);
    // For a number of zeros alone find_first_not_of gives npos; the minimum turns that into the
    // full length, so digits becomes empty and the value keeps its default.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    while (!digits.empty() && digits.back() == '0') {
        digits.pop_back();
        ++power;
    }
    Query query;
    constexpr std::size_t Kept = 18;
    // Trailing zeros are already gone, so the part cut off is not zero and finer is true to the
    // value. Each dropped digit raises the power by one, and the 18 kept digits fit an int64 for
    // atoll.
    if (digits.size() > Kept) {
        query.finer = true; // the last digit is not zero
        power += int(digits.size() - Kept);
        digits.resize(Kept);
    }
    if (!digits.empty())
        query.value = Normalized(Decimal{std::atoll(digits.c_str()), -power});
    return {query, {}};
}

// "1N", one to nine digits, and at most one suffix letter A to Z.
bool IsTypeNumber(std::string_view text) {
    if (!text.starts_with("1N"))
        return false;
    // The prefix goes before the suffix test, so the N of a bare "1N" is not taken for a suffix.
    // One letter is removed at most: "1N4148WS" fails on its W.
    text.remove_prefix(2);
    if (!text.empty() && text.back() >= 'A' && text.back() <= 'Z')
        text.remove_suffix(1);
    if (text.empty() || text.size() > 9)
        return false;
    for (char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

ParsedQuery ParseTypeNumber(std::string_view input) {
    std::string text;
    for (char c : Trim(input))
        text += Upper(c);
    // The prefix may be left out: "4148" becomes "1N4148". Since the letters are already upper
    // case, "1n4148" is not prefixed twice. An error quotes the input as typed.
    if (!text.starts_with("1N"))
        text.insert(0, "1N");
    if (!IsTypeNumber(text))
        return Error(Kind::NotATypeNumber, input);
    Query query;
    query.typeNumber = text;
    return {query, {}};
}

std::optional<Tolerance> ParseTolerance(std::string_view input) {
    std::string text;
    for (char c : input)
        if (c != ' ' && c != '\t')
            text += c;
    text = Replace(std::move(text), "\xc2\xb1", "+/-");
    std::string_view rest = text;
    if (rest.starts_with("+/-"))
        rest.remove_prefix(3);
    // A dash in place of a figure is an unknown tolerance. This has to come before the next test,
    // which takes a leading '-' as the start of a two-sided tolerance.
    if (rest == "-" || rest == "-%")
        return Tolerance{Tolerance::Kind::Unknown};
    if (rest.starts_with('-')) {
        const std::size_t plus = rest.find("%+");
        if (plus == std::string_view::npos || !rest.ends_with('%'))
            return std::nullopt;
        const auto minus = Thousandths(rest.substr(1, plus - 1));
        // In "-20%+80%" plus is 3 and the size 8, so this takes 8 - 3 - 3 = 2 characters from
        // position 5, "80". The closing '%' checked above keeps the length from going below zero.
        const auto over = Thousandths(rest.substr(plus + 2, rest.size() - plus - 3));
        if (!minus || !over)
            return std::nullopt;
        return Tolerance{Tolerance::Kind::Percent, *minus, *over};
    }
    // A figure without a unit is a percentage: "5" and "5%" both give 5000 thousandths on either
    // side, while "0.25pF" gives 250 thousandths of a picofarad.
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

// A word that ends in the unit, or a word followed by the unit alone:
// "100ppm", "100 ppm", "500V", "500 V". The number part, and how many words
// it took.
struct Suffixed {
    std::string_view number;
    // Zero when the unit was not found; number then means nothing.
    std::size_t words = 0;
};
Suffixed WithUnit(const std::vector<std::string_view> &words, std::size_t at,
                  std::string_view unit) {
    // The number part is not checked here; callers parse it and decide what a bad one means. A
    // word that is the unit alone has no number in it and does not match the first form.
    const std::string_view word = words[at];
    if (word.size() > unit.size() && SameLetters(word.substr(word.size() - unit.size()), unit))
        return {word.substr(0, word.size() - unit.size()), 1};
    if (at + 1 < words.size() && SameLetters(words[at + 1], unit))
        return {word, 2};
    return {};
}

// The tolerance, coefficient and voltage of what follows a value.
ParsedQuery ParseRest(const PageInfo &page, Query query, std::string_view rest) {
    const std::vector<std::string_view> words = Words(rest);
    const LineStyle style = page.style;
    std::vector<std::string> toleranceWords;
    // Coefficients and voltages are picked out in any order, and each word not claimed by them is
    // kept for the tolerance. Each branch moves past the words it used.
    for (std::size_t at = 0; at < words.size();) {
        const std::string_view word = words[at];
        if (SameLetters(word, "TC:") || SameLetters(word, "TC")) {
            if (at + 1 == words.size())
                return Error(Kind::NothingAfterTC);
            // The unit may be missing after TC. "TC 100" uses two words and "TC 100 ppm" three,
            // which is why the step below counts at least one word after the label.
            const Suffixed ppm = WithUnit(words, at + 1, "ppm");
            const std::string_view figure = ppm.words ? ppm.number : words[at + 1];
            const auto coefficient = SignedInteger(figure);
            if (!coefficient)
                return Error(Kind::NotACoefficient, figure);
            if (query.coefficient)
                return Error(Kind::TwoCoefficients, Trim(rest));
            query.coefficient = coefficient;
            at += 1 + std::max<std::size_t>(ppm.words, 1);
            continue;
        }
        if (const Suffixed ppm = WithUnit(words, at, "ppm"); ppm.words) {
            const auto coefficient = SignedInteger(ppm.number);
            if (!coefficient)
                return Error(Kind::NotACoefficient, ppm.number);
            if (query.coefficient)
                return Error(Kind::TwoCoefficients, Trim(rest));
            query.coefficient = coefficient;
            at += ppm.words;
            continue;
        }
        if (const Suffixed volts = WithUnit(words, at, "V"); volts.words) {
            // Unlike a bad ppm figure, a bad voltage is no error yet: the word falls through to
            // the tolerance words. That lets a non-number before a "V" be judged by
            // ParseTolerance.
            if (const auto voltage = PlainDecimal(volts.number)) {
                if (query.voltage)
                    return Error(Kind::TwoVoltages, Trim(rest));
                query.voltage = voltage;
                at += volts.words;
                continue;
            }
        }
        toleranceWords.emplace_back(word);
        ++at;
    }
    // The page's style is checked after all words are read, so a misspelt or repeated figure is
    // reported before one the page has no place for.
    if (query.coefficient && style != LineStyle::PlusMinusAndPpm &&
        style != LineStyle::PercentAndTC)
        return PageError(Kind::NoCoefficient, page);
    if (query.voltage && style != LineStyle::PercentAndVolts && style != LineStyle::VoltsOnly)
        return PageError(Kind::NoVoltage, page);
    if (!toleranceWords.empty()) {
        // Joining lets a tolerance typed in pieces, such as "-20% +80%", be parsed as one;
        // ParseTolerance drops the blanks again.
        const std::string text = Joined(toleranceWords, " ");
        if (style == LineStyle::TypeNumber || style == LineStyle::ValueOnly ||
            style == LineStyle::VoltsOnly)
            return PageError(Kind::NoTolerance, page);
        query.tolerance = ParseTolerance(text);
        if (!query.tolerance)
            return Error(Kind::NotATolerance, text);
    }
    return {std::move(query), {}};
}

} // namespace

std::optional<std::int64_t> ShownHundredths(const Query &query) {
    // A value with digits cut off has no exact hundredths, so it gives nothing instead of a near
    // value.
    if (query.finer)
        return std::nullopt;
    const Decimal value = Normalized(query.value);
    // At most 18 digits in all: no int64 overflows.
    int digits = 0;
    for (std::int64_t rest = value.units < 0 ? -value.units : value.units; rest > 0; rest /= 10)
        ++digits;
    // The left side is the digit count of the value in hundredths: 47 with scale -2, that is 4700,
    // needs 2 + 2 + 2 = 6 digits for 470000.
    if (value.scale < 2 && digits + 2 - value.scale > 18)
        return std::nullopt;
    return UnitsAt(value, 2);
}

// For values of zero or more, rounds down where ShownHundredths would need exactness: 0.976 gives
// 97. Too large a value gives the int64 maximum instead of failing, so it still sorts above the
// others.
std::int64_t FloorHundredths(Decimal value) {
    value = Normalized(value);
    if (value.scale >= 2)
        return value.scale - 2 > 18 ? 0 : value.units / WholePowerOfTen(value.scale - 2);
    std::int64_t units = value.units;
    for (int scale = value.scale; scale < 2; ++scale) {
        if (units > std::numeric_limits<std::int64_t>::max() / 10)
            return std::numeric_limits<std::int64_t>::max();
        units *= 10;
    }
    return units;
}

bool TakesPrintedCode(const PageInfo &page) {
    // The count is tested first, so the roles at 0 to 3 are asked for on a page with four bands.
    // ReadPrintedCode and ParseQuery index bands 2 and 3 on the strength of this.
    return BandCount(page) == 4 && RoleOf(page, 0) == BandRole::PrintedDigit &&
           RoleOf(page, 1) == BandRole::PrintedDigit &&
           RoleOf(page, 2) == BandRole::PrintedMultiplier &&
           RoleOf(page, 3) == BandRole::ToleranceLetter;
}

std::optional<PrintedCode> ReadPrintedCode(const PageInfo &page, std::string_view text,
                                           QueryError &error) {
    // An empty result has two meanings: with error untouched the text is no code and may still be
    // a value, with error filled it is a code with a wrong letter. Callers have to look at error
    // before going on.
    if (!TakesPrintedCode(page))
        return std::nullopt;
    std::string compact;
    for (char c : text)
        if (c != ' ' && c != '\t')
            compact += c;
    if (compact.size() < 3 || compact.size() > 4 || !IsDigit(compact[0]) || !IsDigit(compact[1]) ||
        !IsDigit(compact[2]))
        return std::nullopt;
    // "100n" and "4700" are values, not codes.
    if (compact.size() == 4 &&
        (IsDigit(compact[3]) || PrefixExponent(page.family, compact[3], BaseExponent(page))))
        return std::nullopt;
    PrintedCode code;
    for (std::size_t i = 0; i < 3; ++i)
        code.digits[i] = compact[i] - '0';
    if (compact.size() == 4) {
        const std::span<const FormItem> letters = page.code->bands[3].formItems;
        // Gathers the page's letters during the search, so that a failed lookup can list them. The
        // letter is stored as its index in formItems, which ParseQuery uses to find its tolerance.
        std::string known;
        for (std::size_t item = 0; item < letters.size(); ++item) {
            if (SameLetters(letters[item].text, compact.substr(3)))
                code.letter = int(item);
            known += std::string(known.empty() ? "" : " ") + letters[item].text;
        }
        if (!code.letter) {
            error = {Kind::NotAToleranceLetter, compact, compact.substr(3), known, page.caption};
            return std::nullopt;
        }
    }
    return code;
}

ParsedQuery ParseQuery(const PageInfo &page, std::string_view value, std::string_view rest) {
    // No printed code is tried in this form: "104" given as a separate value is the number 104 in
    // the base unit. An error in the value is returned before the rest is looked at.
    ParsedQuery parsed =
        page.family == Family::Diode ? ParseTypeNumber(value) : ParseNumber(page, value);
    if (!parsed.query || Trim(rest).empty())
        return parsed;
    return ParseRest(page, std::move(*parsed.query), rest);
}

ParsedQuery ParseQuery(const PageInfo &page, std::string_view text) {
    QueryError error;
    if (const auto code = ReadPrintedCode(page, text, error)) {
        // Read as the page reads its boxes: digits, then a power of ten.
        Query query;
        const std::span<const BandList> bands = page.code->bands;
        const int number = code->digits[0] * 10 + code->digits[1];
        // The power comes from the page's own item for the third digit, as it need not equal the
        // digit. Decimal counts places after the point, so the exponent changes sign: 47 with
        // power 2 is stored as 47 and scale -2, or 4700.
        const Meaning &power = bands[2].formItems[std::size_t(code->digits[2])].meaning;
        query.value = Normalized(Decimal{number, -std::get<Multiplier>(power).exponent});
        if (code->letter) {
            const Meaning &letter = bands[3].formItems[std::size_t(*code->letter)].meaning;
            query.tolerance = std::get<LetterTolerance>(letter).tolerance;
        }
        return {query, {}};
    }
    // Without this stop a code with a wrong letter, such as "104X", would go on to ParseNumber and
    // be reported as an unknown multiplier letter.
    if (error.kind != Kind::None)
        return {std::nullopt, std::move(error)};
    const std::vector<std::string_view> words = Words(text);
    if (words.empty())
        return Error(Kind::NoValue);
    // A unit written apart ("4.70 kohm") belongs to the value.
    std::size_t valueEnd = 1;
    // Stops at the first word that is no unit of this family, so in "4.7 kohm 5%" the value ends
    // before "5%".
    while (valueEnd < words.size() && IsUnitWord(page, words[valueEnd]))
        ++valueEnd;
    const auto end = [](std::string_view word) { return word.data() + word.size(); };
    // Spans the original text from the first word's start to the last unit word's end, inner
    // blanks included. The pointer arithmetic relies on the words being views into text, in order.
    const std::string_view value(words[0].data(),
                                 std::size_t(end(words[valueEnd - 1]) - words[0].data()));
    const std::string_view rest =
        valueEnd < words.size()
            ? std::string_view(words[valueEnd].data(),
                               std::size_t(end(words.back()) - words[valueEnd].data()))
            : std::string_view{};
    return ParseQuery(page, value, rest);
}

} // namespace tavrix::codes
