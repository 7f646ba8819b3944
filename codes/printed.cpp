/*
 * Turns the code printed on a part into a value in its kind's base unit (ohm, pF or uH), then into
 * a line, details and matching colour codes. Read trims and splits the text and passes it through
 * ReadAs to one reader per kind, which returns an Attempt with a reading or an error. With no kind
 * given, the readers run strictly and exactly one must succeed. Values stay exact as a Decimal,
 * units divided by ten to the scale; a floating copy serves for comparing and choosing units.
 * LineText, Describe and ColourPages work on a finished PrintedReading.
 */
#include "printed.h"

#include "eseries.h"
#include "find.h"
#include "text.h"

#include <algorithm>
#include <array>
#include <variant>

namespace tavrix::codes {
namespace {

// EIA-96: the code is the number of the E96 value.
struct Eia96Row {
    int code;
    // Three figures, which the letter then scales: "01C" is 100 times 10^2, or 10 kohm.
    std::int16_t value;
};
constexpr std::array<Eia96Row, 96> Eia96Codes{{
    {1, 100},  {2, 102},  {3, 105},  {4, 107},  {5, 110},  {6, 113},  {7, 115},  {8, 118},
    {9, 121},  {10, 124}, {11, 127}, {12, 130}, {13, 133}, {14, 137}, {15, 140}, {16, 143},
    {17, 147}, {18, 150}, {19, 154}, {20, 158}, {21, 162}, {22, 165}, {23, 169}, {24, 174},
    {25, 178}, {26, 182}, {27, 187}, {28, 191}, {29, 196}, {30, 200}, {31, 205}, {32, 210},
    {33, 215}, {34, 221}, {35, 226}, {36, 232}, {37, 237}, {38, 243}, {39, 249}, {40, 255},
    {41, 261}, {42, 267}, {43, 274}, {44, 280}, {45, 287}, {46, 294}, {47, 301}, {48, 309},
    {49, 316}, {50, 324}, {51, 332}, {52, 340}, {53, 348}, {54, 357}, {55, 365}, {56, 374},
    {57, 383}, {58, 392}, {59, 402}, {60, 412}, {61, 422}, {62, 432}, {63, 442}, {64, 453},
    {65, 464}, {66, 475}, {67, 487}, {68, 499}, {69, 511}, {70, 523}, {71, 536}, {72, 549},
    {73, 562}, {74, 576}, {75, 590}, {76, 604}, {77, 619}, {78, 634}, {79, 649}, {80, 665},
    {81, 681}, {82, 698}, {83, 715}, {84, 732}, {85, 750}, {86, 768}, {87, 787}, {88, 806},
    {89, 825}, {90, 845}, {91, 866}, {92, 887}, {93, 909}, {94, 931}, {95, 953}, {96, 976},
}};

// Row i must hold code i + 1 and the matching E96 value. ReadResistor relies on this when it takes
// row number - 1 without a search.
constexpr bool CodesAreE96() {
    for (std::size_t i = 0; i < Eia96Codes.size(); ++i)
        if (Eia96Codes[i].code != int(i + 1) || Eia96Codes[i].value != E96[i])
            return false;
    return true;
}
static_assert(CodesAreE96(), "EIA-96 code n is the n-th E96 value");

struct LetterPower {
    char letter;
    // The three figures are multiplied by this power of ten. A Decimal's scale divides, so
    // ReadResistor negates it.
    int exponent;
};
// In the order the charts list them.
constexpr std::array<LetterPower, 12> Eia96Multipliers{{
    {'Z', -3},
    {'Y', -2},
    {'R', -2},
    {'X', -1},
    {'S', -1},
    {'A', 0},
    {'B', 1},
    {'H', 1},
    {'C', 2},
    {'D', 3},
    {'E', 4},
    {'F', 5},
}};

struct ToleranceLetter {
    // Kept as a capital, so a caller raises the case of a letter before looking it up.
    char letter;
    LetterTolerance meaning;
};
constexpr std::array<ToleranceLetter, 10> CapacitorTolerances{{
    {'B', PlusMinusPicofarads("0.1")},
    {'C', PlusMinusPicofarads("0.25")},
    {'D', PlusMinusPicofarads("0.5")},
    {'F', PlusMinusPercent("1")},
    {'G', PlusMinusPercent("2")},
    {'J', PlusMinusPercent("5")},
    {'K', PlusMinusPercent("10")},
    {'M', PlusMinusPercent("20")},
    {'Z', MinusPlusPercent("20", "80")},
    {'P', MinusPlusPercent("0", "100")},
}};

// Page C5's letters mean here what they mean there.
constexpr bool AgreesWithC5() {
    // The check runs one way: each C5 item needs a row here, while a letter here may be absent
    // from C5. A C5 text longer than one letter matches no row and stops the build.
    for (const FormItem &item : C5Tolerances) {
        bool found = false;
        for (const ToleranceLetter &row : CapacitorTolerances)
            found = found ||
                    (row.letter == item.text[0] && item.text[1] == '\0' &&
                     row.meaning.tolerance == std::get<LetterTolerance>(item.meaning).tolerance);
        if (!found)
            return false;
    }
    return true;
}
static_assert(AgreesWithC5(), "a tolerance letter means the same on page C5");

// The EIA working-voltage codes of capacitors: a digit for the decade and a
// letter for the figure.
struct VoltageCode {
    // The decade digit comes first and the letter second; LettersAgreeAcrossDecades reads them by
    // position.
    const char *code;
    Decimal volts;
};
constexpr std::array<VoltageCode, 29> VoltageCodes{{
    {"0E", DecimalOf("2.5")}, {"0G", DecimalOf("4")},    {"0L", DecimalOf("5.5")},
    {"0J", DecimalOf("6.3")}, {"1A", DecimalOf("10")},   {"1C", DecimalOf("16")},
    {"1D", DecimalOf("20")},  {"1E", DecimalOf("25")},   {"1V", DecimalOf("35")},
    {"1G", DecimalOf("40")},  {"1H", DecimalOf("50")},   {"1J", DecimalOf("63")},
    {"1K", DecimalOf("80")},  {"2A", DecimalOf("100")},  {"2Q", DecimalOf("110")},
    {"2B", DecimalOf("125")}, {"2C", DecimalOf("160")},  {"2Z", DecimalOf("180")},
    {"2D", DecimalOf("200")}, {"2P", DecimalOf("220")},  {"2E", DecimalOf("250")},
    {"2F", DecimalOf("315")}, {"2V", DecimalOf("350")},  {"2G", DecimalOf("400")},
    {"2W", DecimalOf("450")}, {"2H", DecimalOf("500")},  {"2J", DecimalOf("630")},
    {"2K", DecimalOf("800")}, {"3A", DecimalOf("1000")},
}};

// A letter means the same figure in every decade: 1A 10 V, 2A 100 V.
constexpr bool LettersAgreeAcrossDecades() {
    for (const VoltageCode &a : VoltageCodes)
        for (const VoltageCode &b : VoltageCodes) {
            if (a.code[1] != b.code[1])
                continue;
            // Adding the decade to the scale divides by that power of ten: 63 V under 1J and 630 V
            // under 2J both become 6.3. Both sides are normalized because one figure can be held
            // with different units and scales.
            const Decimal figureA = Normalized({a.volts.units, a.volts.scale + (a.code[0] - '0')});
            const Decimal figureB = Normalized({b.volts.units, b.volts.scale + (b.code[0] - '0')});
            if (figureA != figureB)
                return false;
        }
    return true;
}
static_assert(LettersAgreeAcrossDecades());

// The colour page's units, henries above them and nanohenries below.
constexpr std::array<UnitStep, 4> PrintedInductanceSteps{
    {{1e6L, " H"}, InductanceSteps[0], InductanceSteps[1], {1e-3L, " nH"}}};

// Inductors take the longer list above instead of page L's, so that "47N" can come out in
// nanohenries.
std::span<const UnitStep> UnitsOf(Family kind) {
    switch (kind) {
    case Family::Resistor:
        return PageOf(PageId::R1).units;
    case Family::Capacitor:
        return PageOf(PageId::C5).units;
    case Family::Inductor:
    case Family::Diode:
        break;
    }
    return PrintedInductanceSteps;
}

using Problem = PrintedError::Kind;

// One try at reading a code as one kind.
struct Attempt {
    // Set on success alone; callers test it before they touch the value, and the error then stays
    // empty.
    std::optional<PrintedReading> reading;
    PrintedError error;
    bool recognised = false; // the code has this kind's form, but something is wrong
};

// The letter and the list name the offending part and what would have been allowed there. When the
// kind is being guessed, an error that is not recognised is dropped, so that it cannot hide a more
// fitting one from another kind.
Attempt Fail(std::string_view code, Problem problem, bool recognised = true,
             std::string_view letter = {}, std::string list = {}) {
    PrintedError error{problem, std::string(code), std::string(letter), std::move(list), {}, {}};
    return {std::nullopt, std::move(error), recognised};
}

Attempt Reads(Family kind, Scheme scheme, Decimal value) {
    PrintedReading printed;
    printed.kind = kind;
    printed.scheme = scheme;
    printed.reading.style = LineStyle::PrintedCode;
    printed.reading.value = value;
    printed.reading.units = UnitsOf(kind);
    // {47, -3} becomes 47000 and {47, 1} becomes 4.7. ValueText takes its digits from the exact
    // value, not from this number.
    long double number = static_cast<long double>(value.units);
    number =
        value.scale >= 0 ? number / PowerOfTen(value.scale) : number * PowerOfTen(-value.scale);
    printed.reading.number = number;
    return {std::move(printed), {}, true};
}

bool AllDigits(std::string_view text) {
    // Empty text does not count as digits. Callers rely on this when a lone mark such as "R" is
    // removed and nothing is left.
    if (text.empty())
        return false;
    for (char c : text)
        if (!IsDigit(c))
            return false;
    return true;
}

int Number(std::string_view digits) {
    // There is no overflow check here, so callers limit the length first. WrittenValue allows the
    // most, nine digits, and 999999999 still fits a 32-bit int.
    int number = 0;
    for (char c : digits)
        number = number * 10 + (c - '0');
    return number;
}

// Digits with one mark standing for the decimal point: "4R7", "R47", "47N".
Decimal WithPoint(std::string_view text, std::size_t mark) {
    // Joins the digits on both sides and takes the count after the mark as the scale: "4R7" gives
    // {47, 1}, "R47" {47, 2} and "47N" {47, 0}. The caller must have checked that everything but
    // the mark is a digit.
    std::string digits(text.substr(0, mark));
    digits += text.substr(mark + 1);
    return {std::int64_t(Number(digits)), int(text.size() - mark - 1)};
}

std::size_t CountOf(std::string_view text, std::string_view marks) {
    std::size_t count = 0;
    for (char c : text)
        count += marks.find(c) != std::string_view::npos ? 1 : 0;
    return count;
}

std::string Letters(const auto &table) {
    // Reads just the letter of each row, so it serves both the multiplier and the tolerance table
    // when an error lists the allowed letters.
    std::string letters;
    for (const auto &row : table)
        letters += std::string(letters.empty() ? "" : " ") + row.letter;
    return letters;
}

// A value written out with its unit, or with the unit's prefix and a
// decimal point: "47nF", "2.2uF", "2.2u", "4.7kohm", "4.7kΩ", "470ohm",
// "10uH". In the base unit; nothing when the text is not one.
std::optional<Decimal> WrittenValue(Family kind, std::string_view code) {
    // Works on a copy because the UTF-8 micro sign, Greek mu and capital omega are first respelled
    // in ASCII: "4.7kΩ" becomes "4.7kohm". No replacement contains the bytes searched for, so the
    // loop ends. The view taken below points into this copy.
    std::string text(code);
    for (const auto &[from, to] : {std::pair<std::string_view, std::string_view>{"\xc2\xb5", "u"},
                                   {"\xce\xbc", "u"},
                                   {"\xce\xa9", "ohm"}})
        for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from))
            text.replace(at, from.size(), to);
    std::string_view rest = text;
    const auto dropSymbol = [&rest](std::string_view symbol) {
        // The text must be longer than the symbol, so a symbol standing alone is not removed and
        // at least one character stays.
        if (rest.size() > symbol.size() &&
            SameLetters(rest.substr(rest.size() - symbol.size()), symbol)) {
            rest.remove_suffix(symbol.size());
            return true;
        }
        return false;
    };
    // The tests stop at the first success, so at most one symbol is taken off.
    const bool symbol = kind == Family::Resistor    ? dropSymbol("ohms") || dropSymbol("ohm")
                        : kind == Family::Capacitor ? dropSymbol("F")
                                                    : dropSymbol("H");
    if (!symbol && kind == Family::Inductor)
        return std::nullopt; // "2.2u" is a capacitor's
    // The prefix's power of ten over the base unit (ohm, pF, uH); m and M
    // keep their own meanings, other letters read in either case.
    std::optional<int> exponent;
    const char prefix = rest.empty() ? '\0' : rest.back();
    // A resistor's prefix is matched in its exact case, since m is 10^-3 and M is 10^6. For the
    // other kinds the case is lowered, so "47NF" goes the way of "47nF".
    switch (kind == Family::Resistor ? prefix : (prefix == 'm' ? 'm' : Lower(prefix))) {
    case 'm':
        // A millihenry is 10^3 of the base unit uH. For a capacitor the exponent stays empty, and
        // the text is refused further down.
        exponent = kind == Family::Resistor   ? -3
                   : kind == Family::Inductor ? 3
                                              : std::optional<int>{};
        break;
    case 'k':
    case 'K':
        exponent = kind == Family::Resistor ? 3 : std::optional<int>{};
        break;
    case 'M':
        exponent = kind == Family::Resistor ? 6 : std::optional<int>{};
        break;
    case 'G':
        exponent = kind == Family::Resistor ? 9 : std::optional<int>{};
        break;
    case 'p':
        exponent = kind == Family::Capacitor ? 0 : std::optional<int>{};
        break;
    case 'n':
        // The same letter turns its sign with the base unit: 1 nF is 10^3 pF, but 1 nH is 10^-3
        // uH.
        exponent = kind == Family::Capacitor  ? 3
                   : kind == Family::Inductor ? -3
                                              : std::optional<int>{};
        break;
    case 'u':
        exponent = kind == Family::Capacitor  ? 6
                   : kind == Family::Inductor ? 0
                                              : std::optional<int>{};
        break;
    default:
        break;
    }
    // This asks whether a power was found, not whether it is nonzero: "47pF" has exponent 0 and
    // must still lose its p.
    if (exponent)
        rest.remove_suffix(1);
    else if (symbol && kind == Family::Resistor)
        exponent = 0; // "470ohm"; "01F" and "01H" are EIA-96
    else
        return std::nullopt;
    const std::size_t point = rest.find_first_of(".,");
    std::string digits(rest);
    if (point != std::string_view::npos)
        digits.erase(point, 1);
    // AllDigits has to come first, as it turns away an empty rest before front() looks at it. A
    // second point also fails there. Without a unit symbol a point is required, so "47n" and "47K"
    // are left to the rules that treat the letter as the mark.
    if (!AllDigits(digits) || digits.size() > 9 || !IsDigit(rest.front()) ||
        (!symbol && point == std::string_view::npos))
        return std::nullopt;
    const Decimal number =
        point == std::string_view::npos ? Decimal{Number(digits), 0} : WithPoint(rest, point);
    // For "4.7k", {47, 1} becomes {47, -2}, or 4700 ohm.
    return Decimal{number.units, number.scale - *exponent};
}

// A multiplier letter as the point, as on resistors and in schematics:
// "4K7", "4k7", "1M5", "47K", "4m7". Guessing the kind, a letter after
// three digits is a capacitor's tolerance ("104K"), not kilohms.
std::optional<Decimal> LetterAsPoint(std::string_view code, bool strict) {
    const std::size_t mark = code.find_first_of("kKMm");
    if (mark == std::string_view::npos || code.size() < 2 || code.size() > 5)
        return std::nullopt;
    std::string digits(code);
    // Only the first letter is removed, so a second one fails the digit test below.
    digits.erase(mark, 1);
    if (!AllDigits(digits) || (strict && mark == 3 && code.size() == 4))
        return std::nullopt;
    const int exponent = code[mark] == 'm' ? -3 : code[mark] == 'M' ? 6 : 3;
    const Decimal number = WithPoint(code, mark);
    // "4K7" goes from {47, 1} to {47, -2}, or 4700 ohm; "4m7" goes to {47, 4}, or 0.0047 ohm.
    return Decimal{number.units, number.scale - exponent};
}

Attempt ReadResistor(std::string_view code, bool strict) {
    if (const auto written = WrittenValue(Family::Resistor, code))
        return Reads(Family::Resistor, Scheme::WrittenValue, *written);
    // This must come before the EIA-96 branch, which would refuse "47K" because K is not one of
    // its letters.
    if (const auto value = LetterAsPoint(code, strict))
        return Reads(Family::Resistor, Scheme::LetterAsPoint, *value);
    // A lone zero would fail the length check further down, so it is taken here.
    if (code == "0")
        return Reads(Family::Resistor, Scheme::ThreeDigits, {});
    if (code.size() == 3 && IsDigit(code[0]) && IsDigit(code[1]) && !IsDigit(code[2]) &&
        Upper(code[2]) >= 'A' && Upper(code[2]) <= 'Z') {
        const char letter = Upper(code[2]);
        // "10R" is also 10 ohm with R as the point.
        std::optional<PrintedReading> pointR;
        if (letter == 'R') {
            Attempt other = Reads(Family::Resistor, Scheme::ThreeDigits, WithPoint(code, 2));
            // "00R" is 0 ohm, and a percentage of zero says nothing, so it gets no usual
            // tolerance.
            if (other.reading->reading.value.units != 0)
                other.reading->usualTolerance = PercentOf("5");
            pointR = std::move(other.reading);
        }
        const LetterPower *multiplier = nullptr;
        for (const LetterPower &row : Eia96Multipliers)
            if (row.letter == letter)
                multiplier = &row;
        if (!multiplier)
            return Fail(code, Problem::NotEia96Letter, true, code.substr(2, 1),
                        Letters(Eia96Multipliers));
        const int number = Number(code.substr(0, 2));
        // "97R" has no EIA-96 number, so R as the point is all that remains and it reads as 97
        // ohm. With another letter, such as "97A", the range error below applies.
        if ((number < 1 || number > int(Eia96Codes.size())) && pointR)
            return {std::move(pointR), {}, true};
        if (number < 1 || number > int(Eia96Codes.size()))
            return Fail(code, Problem::Eia96Range);
        // "10R" takes code 10, which is 124, times 10^-2, or 1.24 ohm. This is the main reading,
        // and 10 ohm with R as the point is added as the other one.
        Attempt read = Reads(Family::Resistor, Scheme::Eia96,
                             {Eia96Codes[std::size_t(number - 1)].value, -multiplier->exponent});
        read.reading->usualTolerance = PercentOf("1");
        if (pointR)
            read.reading->otherReadings.push_back(std::move(*pointR));
        return read;
    }
    // R and the point are counted together, so "4R.7" has two marks.
    const std::size_t marks = CountOf(code, "Rr.");
    if (marks > 1)
        return Fail(code, Problem::TwoDecimalMarks);
    // WrittenValue has already taken values such as "4.7k". The failure is not marked as
    // recognised, so a guess on ".1" can still end as a capacitor.
    if (code.find('.') != std::string_view::npos)
        return Fail(code, Problem::NotAResistorCode, false);
    const std::size_t mark = code.find_first_of("Rr");
    std::string digits(code);
    if (mark != std::string_view::npos)
        digits.erase(mark, 1);
    if (!AllDigits(digits) || (mark != std::string_view::npos && digits.empty()))
        return Fail(code, Problem::NotAResistorCode, false);
    // The mark counts as a character: "R47" has three and "4R70" four, and the usual tolerance
    // below follows from that length.
    if (code.size() != 3 && code.size() != 4)
        return Fail(code, Problem::ResistorLength,
                    AllDigits(code) || mark != std::string_view::npos);
    const Scheme scheme = code.size() == 3 ? Scheme::ThreeDigits : Scheme::FourDigits;
    Decimal value;
    if (mark != std::string_view::npos) {
        value = WithPoint(code, mark);
    } else {
        // The last digit counts the zeros: "473" is {47, -3} and "4702" is {470, -2}, both 47000
        // ohm.
        const std::string_view significant = code.substr(0, code.size() - 1);
        value = {Number(significant), -(code.back() - '0')};
    }
    Attempt read = Reads(Family::Resistor, scheme, value);
    // A zero code such as "000" keeps no usual tolerance.
    if (value.units != 0)
        read.reading->usualTolerance = PercentOf(scheme == Scheme::ThreeDigits ? "5" : "1");
    return read;
}

const ToleranceLetter *FindToleranceLetter(char letter) {
    for (const ToleranceLetter &row : CapacitorTolerances)
        if (row.letter == letter)
            return &row;
    return nullptr;
}

bool IsValueMark(char c) {
    // Capital P is a value mark here and also a tolerance letter in CapacitorTolerances;
    // ReadCapacitorBody tells them apart by what stands before it.
    return c == 'p' || c == 'n' || c == 'u' || c == 'P' || c == 'N' || c == 'U';
}

// The exponent of a value mark over picofarads.
int MarkExponent(char mark) {
    switch (Lower(mark)) {
    case 'n':
        return 3;
    case 'u':
        return 6;
    default:
        // The p and the R used as a point both mark picofarads directly.
        return 0;
    }
}

// The body of a capacitor code: value and tolerance letter, no voltage.
Attempt ReadCapacitorBody(std::string_view whole, std::string_view body) {
    // The body is what gets parsed, perhaps already without its voltage pair; the whole code is
    // carried along for the error texts.
    if (const auto written = WrittenValue(Family::Capacitor, body))
        return Reads(Family::Capacitor, Scheme::WrittenValue, *written);
    Tolerance tolerance;
    char letter = 0;
    // After three digits a capital P is the tolerance letter, as in "104P", while a small p stays
    // the value's mark, so "100p" is 100 pF. The n and u marks are kept out in either case.
    if (body.size() == 4 && AllDigits(body.substr(0, 3)) && !IsDigit(body[3]) &&
        (!IsValueMark(body[3]) || body[3] == 'P')) {
        const ToleranceLetter *row = FindToleranceLetter(Upper(body[3]));
        if (!row)
            return Fail(whole, Problem::NotAToleranceLetter, true, body.substr(3, 1),
                        Letters(CapacitorTolerances));
        tolerance = row->meaning.tolerance;
        letter = row->letter;
        body.remove_suffix(1);
    } else if (body.size() >= 2) {
        // A letter after a value written with its mark: "4n7K", ".1K"; in
        // "47P" the P is the value's mark.
        const std::string_view before = body.substr(0, body.size() - 1);
        const ToleranceLetter *row = FindToleranceLetter(Upper(body.back()));
        // "4n7K" gives up its K because a value mark stands before it. "1R5J" comes in through the
        // second half, which wants exactly three characters with an R among them.
        if (row && !IsValueMark(body.back()) &&
            (CountOf(before, "pnuPNU.") > 0 || (before.size() == 3 && CountOf(before, "Rr") > 0))) {
            tolerance = row->meaning.tolerance;
            letter = row->letter;
            body = before;
        }
    }
    Attempt read;
    // R as the point of a few picofarads: "1R5", "R47", never last.
    const bool pointR = body.size() == 3 && CountOf(body.substr(0, 2), "Rr") > 0;
    // R counts as a mark just in that short form. Elsewhere it is left among the digits, and the
    // code fails.
    const std::size_t marks = CountOf(body, "pnuPNU.") + (pointR ? CountOf(body, "Rr") : 0);
    if (marks > 1)
        return Fail(whole, Problem::TwoDecimalMarks);
    if (body.size() == 3 && AllDigits(body)) {
        const int significant = Number(body.substr(0, 2));
        const int third = body[2] - '0';
        // The charts' rule: 8 and 9 divide, where 10^8 and 10^9 pF would be
        // far beyond any part that carries this code.
        const int exponent = third == 8 ? -2 : third == 9 ? -1 : third;
        // "104" is {10, -4}, or 100000 pF; "479" is {47, 1}, or 4.7 pF. For a third digit of 8 or
        // 9 a note is kept, from which Describe tells how page C5 differs.
        read = Reads(Family::Capacitor, Scheme::CapacitorDigits, {significant, -exponent});
        if (third == 8)
            read.reading->c5Differs = ChartNote::ThirdDigit8;
        if (third == 9)
            read.reading->c5Differs = ChartNote::ThirdDigit9;
    } else if (marks == 1 && body.find('.') != std::string_view::npos) {
        const std::size_t point = body.find('.');
        std::string digits(body);
        digits.erase(point, 1);
        if (!AllDigits(digits) || digits.size() > 6)
            return Fail(whole, Problem::NotACapacitorCode, false);
        // A bare point means microfarads, so six is taken off the scale: ".1" is {1, 1}, then {1,
        // -5}, or 100000 pF.
        const Decimal micro = WithPoint(body, point);
        read = Reads(Family::Capacitor, Scheme::CapacitorMicro, {micro.units, micro.scale - 6});
    } else if (marks == 1) {
        // Exactly one mark is present here, so when it is not p, n or u it must be the R of the
        // short form.
        std::size_t mark = body.find_first_of("pnuPNU");
        if (mark == std::string_view::npos)
            mark = body.find_first_of("Rr");
        std::string digits(body);
        digits.erase(mark, 1);
        if (!AllDigits(digits) || digits.size() > 4)
            return Fail(whole, Problem::NotACapacitorCode, false);
        // "4n7" gives {47, 1}, and the mark turns it into {47, -2}, or 4700 pF.
        const Decimal value = WithPoint(body, mark);
        read = Reads(Family::Capacitor, Scheme::CapacitorValue,
                     {value.units, value.scale - MarkExponent(body[mark])});
    } else {
        return Fail(whole, Problem::NotACapacitorCode, false);
    }
    // B, C and D are picofarads on parts of 10 pF and below; on larger
    // ones the letter is something else (tantalum makers print C for 16 V).
    if (tolerance.kind == Tolerance::Kind::Picofarad && read.reading->reading.number > 10) {
        // "104C" is far above 10 pF, so its C is set aside and the tolerance cleared; "1R5C" keeps
        // its 0.25 pF, and so does a value of exactly 10 pF. The failing branches have all
        // returned by now, so the reading is present.
        read.reading->notATolerance = letter;
        tolerance = {};
    }
    read.reading->reading.tolerance = tolerance;
    return read;
}

// A working voltage written out: "250V", or "250" and "V".
std::optional<Decimal> PlainVoltage(std::string_view text) {
    if (text.size() < 2 || (text.back() != 'V' && text.back() != 'v'))
        return std::nullopt;
    text.remove_suffix(1);
    // "1KV", "1.5kV": kilovolts, as on high-voltage discs.
    const bool kilo = text.size() >= 2 && Lower(text.back()) == 'k';
    if (kilo)
        text.remove_suffix(1);
    const std::size_t point = text.find('.');
    std::string digits(text);
    if (point != std::string_view::npos)
        digits.erase(point, 1);
    if (!AllDigits(digits) || digits.size() > 6)
        return std::nullopt;
    const Decimal volts =
        point == std::string_view::npos ? Decimal{Number(text), 0} : WithPoint(text, point);
    // "1.5kV" goes from {15, 1} to {15, -2}, or 1500 V.
    return Normalized({volts.units, volts.scale - (kilo ? 3 : 0)});
}

std::string VoltageCodeList() {
    std::string codes;
    for (const VoltageCode &row : VoltageCodes)
        codes += std::string(codes.empty() ? "" : " ") + row.code;
    return codes;
}

Attempt ReadCapacitor(std::string_view whole, std::vector<std::string_view> words) {
    // "104 K": the letter apart, as the find reads it.
    std::string joined;
    // The first word must end in a digit, so a code that already has its letter is not given
    // another.
    if (words.size() >= 2 && words[1].size() == 1 && FindToleranceLetter(Upper(words[1][0])) &&
        IsDigit(words[0].back())) {
        // The joined text is declared outside this block because the first word is a view into it
        // until the function returns. The word list is the function's own copy, so the caller's
        // stays as it was.
        joined = std::string(words[0]) + std::string(words[1]);
        words.erase(words.begin() + 1);
        words[0] = joined;
    }
    std::optional<Decimal> after;
    // "104 250 V" has its last two words put together again as "250V".
    if (words.size() == 3 && (words[2] == "V" || words[2] == "v"))
        after = PlainVoltage(std::string(words[1]) + "V");
    else if (words.size() == 2)
        after = PlainVoltage(words[1]);
    // Any further word must make up a voltage. With more than three words the text is no longer
    // counted as a capacitor code with a mistake in it.
    if (words.size() != 1 && !after)
        return Fail(whole, Problem::CapacitorWords, words.size() <= 3);
    const std::string_view code = words[0];
    if (code.size() > 2 && IsDigit(code[0]) && Upper(code[1]) >= 'A' && Upper(code[1]) <= 'Z') {
        // The first two characters are tried as a voltage code only when the remainder reads by
        // itself: "2A104J" leaves "104J" and gives 100 V. "4n7K" leaves "7K", which is no value,
        // so the whole code goes to the body reader below.
        Attempt rest = ReadCapacitorBody(whole, code.substr(2));
        if (rest.reading) {
            const std::string_view pair = code.substr(0, 2);
            const VoltageCode *found = nullptr;
            for (const VoltageCode &row : VoltageCodes)
                if (SameLetters(pair, row.code))
                    found = &row;
            if (found) {
                // A voltage in the code and another written after it are refused, even when they
                // agree.
                if (after)
                    return Fail(whole, Problem::TwoVoltages);
                rest.reading->reading.voltage = Normalized(found->volts);
                return rest;
            }
            // Before three digits the pair can only be a voltage code: 1N104K
            // is no 1.104 nF.
            if ((!IsValueMark(code[1]) && Upper(code[1]) != 'R') ||
                rest.reading->scheme == Scheme::CapacitorDigits)
                return Fail(whole, Problem::NotAVoltageCode, true, pair, VoltageCodeList());
        }
    }
    Attempt read = ReadCapacitorBody(whole, code);
    // Reached when no voltage pair was found, so the written voltage has nothing to conflict with.
    if (read.reading && after)
        read.reading->reading.voltage = after;
    return read;
}

Attempt ReadInductorValue(std::string_view code, bool strict);

// A tolerance letter after the code, as on inductors: "473J", "4R7M".
// Guessing the kind, "104K" is a capacitor's.
Attempt ReadInductor(std::string_view code, bool strict) {
    // "10uH" is finished here, before its last letter could be looked at as a tolerance.
    if (const auto written = WrittenValue(Family::Inductor, code))
        return Reads(Family::Inductor, Scheme::WrittenValue, *written);
    if (!strict && code.size() == 4 && !IsDigit(code.back())) {
        const ToleranceLetter *row = FindToleranceLetter(Upper(code.back()));
        // Only percentages equal on both sides are accepted: "473J" is 47000 uH at 5 %. The
        // picofarad letters, Z and P pass on to ReadInductorValue, which refuses four characters
        // such as "473Z".
        if (row && row->meaning.tolerance.kind == Tolerance::Kind::Percent &&
            row->meaning.tolerance.minus == row->meaning.tolerance.plus) {
            Attempt read = ReadInductorValue(code.substr(0, 3), strict);
            if (read.reading)
                read.reading->reading.tolerance = row->meaning.tolerance;
            return read;
        }
    }
    return ReadInductorValue(code, strict);
}

Attempt ReadInductorValue(std::string_view code, bool strict) {
    if (code.size() == 3 && AllDigits(code))
        return Reads(Family::Inductor, Scheme::InductorDigits,
                     {Number(code.substr(0, 2)), -(code[2] - '0')});
    // A small n is a capacitor's mark. A strict reading therefore leaves "4n7" alone, while an
    // asked-for inductor reads it as 4.7 nH.
    const std::string_view nano = strict ? "N" : "Nn";
    // The point is counted here but not searched for as the mark below, so "4.7" is refused as no
    // inductor code and "4R.7" as having two marks.
    const std::size_t marks = CountOf(code, "Rr.") + CountOf(code, nano);
    if (marks > 1)
        return Fail(code, Problem::TwoDecimalMarks);
    const std::size_t mark = code.find_first_of(std::string("Rr") + std::string(nano));
    if (marks != 1 || mark == std::string_view::npos)
        return Fail(code, Problem::NotAnInductorCode, false);
    std::string digits(code);
    digits.erase(mark, 1);
    if (!AllDigits(digits) || digits.size() > 3)
        return Fail(code, Problem::NotAnInductorCode, false);
    const Decimal value = WithPoint(code, mark);
    if (Lower(code[mark]) == 'r') {
        // R last is the point after the digits: "10R" is 10 uH; guessing
        // the kind, it is a resistor's.
        if (code.size() != 3 || (strict && mark == 2))
            return Fail(code, Problem::InductorPoint);
        return Reads(Family::Inductor, Scheme::InductorDigits, value);
    }
    // Three more on the scale turn nanohenries into uH: "47N" goes from {47, 0} to {47, 3}, or
    // 0.047 uH.
    return Reads(Family::Inductor, Scheme::InductorNanohenry, {value.units, value.scale + 3});
}

// Codes longer than this are no printed code ("2A104J 250V" fits).
constexpr std::size_t LongestCode = 16;

Attempt ReadAs(Family kind, std::string_view code, const std::vector<std::string_view> &words,
               bool strict) {
    if (kind == Family::Capacitor)
        return ReadCapacitor(code, words);
    // Just capacitors may have several words, for the tolerance letter or the voltage written
    // apart. For the others the error also notes the kind, and it is not marked as recognised.
    if (words.size() != 1) {
        Attempt read = Fail(code, Problem::OneWord, false);
        read.error.asked = kind;
        return read;
    }
    return kind == Family::Resistor ? ReadResistor(code, strict) : ReadInductor(code, strict);
}

} // namespace

// There is a letter for each kind that has a reader here; other text, a diode's letter included,
// gives nothing.
std::optional<Family> KindOf(std::string_view letter) {
    if (SameLetters(letter, "R"))
        return Family::Resistor;
    if (SameLetters(letter, "C"))
        return Family::Capacitor;
    if (SameLetters(letter, "L"))
        return Family::Inductor;
    return std::nullopt;
}

std::string_view KindName(Family kind) {
    switch (kind) {
    case Family::Resistor:
        return "resistor";
    case Family::Capacitor:
        return "capacitor";
    case Family::Diode:
        return "diode";
    case Family::Inductor:
        break;
    }
    return "inductor";
}

// The readers give capacitor values in pF, so the unit comes from page C5 and not from C4, which
// counts in uF. ColourPages makes up the difference.
std::string_view BaseUnit(Family kind) {
    switch (kind) {
    case Family::Resistor:
        return PageOf(PageId::R1).baseUnit;
    case Family::Capacitor:
        return PageOf(PageId::C5).baseUnit;
    case Family::Diode:
        return PageOf(PageId::D1).baseUnit;
    case Family::Inductor:
        break;
    }
    return PageOf(PageId::L).baseUnit;
}

PrintedResult Read(std::optional<Family> kind, std::string_view text) {
    // The trimmed code and its words are views into the caller's text; results and errors keep
    // copies as strings.
    const std::string_view code = Trim(text);
    const auto failed = [](Problem problem, std::string_view what) {
        PrintedResult result;
        result.error.kind = problem;
        result.error.code = std::string(what);
        return result;
    };
    if (code.empty())
        return failed(Problem::NoCode, {});
    // The length is checked before any reader runs, and the error quotes just the first 16
    // characters.
    if (code.size() > LongestCode)
        return failed(Problem::TooLong, code.substr(0, LongestCode));
    const std::vector<std::string_view> words = Words(code);
    if (kind) {
        // An asked-for kind is read loosely: "104K" as a resistor is 104 kohm, though a guess
        // leaves it to capacitors.
        Attempt read = ReadAs(*kind, code, words, false);
        if (read.reading) {
            read.reading->code = std::string(code);
            return {std::move(read.reading), {}, {}};
        }
        // Say what the code is, when it is another kind's.
        for (Family other : PrintedFamilies)
            if (other != *kind)
                if (Attempt as = ReadAs(other, code, words, true); as.reading) {
                    // "4n7" asked for as a resistor ends here, with the capacitor's reading placed
                    // in the error. The first other kind that reads the code strictly is the one
                    // reported.
                    PrintedResult result = failed(Problem::OtherKind, code);
                    result.error.asked = *kind;
                    result.error.readings.push_back(std::move(*as.reading));
                    return result;
                }
        return {std::nullopt, std::move(read.error), {}};
    }
    std::vector<PrintedReading> readings;
    PrintedError error;
    for (Family each : PrintedFamilies) {
        // The first recognised error is kept in case no kind succeeds; later ones do not replace
        // it.
        Attempt read = ReadAs(each, code, words, true);
        if (read.reading)
            readings.push_back(std::move(*read.reading));
        else if (read.recognised && error.kind == Problem::None)
            error = std::move(read.error);
    }
    if (readings.size() == 1) {
        readings[0].code = std::string(code);
        return {std::move(readings[0]), {}, {}};
    }
    if (readings.empty()) {
        if (error.kind != Problem::None)
            return {std::nullopt, std::move(error), {}};
        return failed(Problem::NotAPrintedCode, code);
    }
    // "473" is accepted by all three readers: 47 kohm, 47000 pF and 47000 uH. No reading is
    // chosen; the kinds and the readings are handed back for the caller to decide.
    PrintedResult result = failed(Problem::Ambiguous, code);
    for (const PrintedReading &reading : readings)
        result.kinds.push_back(reading.kind);
    // The readings are moved last, since the loop above still needs them for the kinds.
    result.error.readings = std::move(readings);
    return result;
}

std::string ValueText(const PrintedReading &printed) {
    const Reading &reading = printed.reading;
    const UnitStep &step = StepFor(reading.number, reading.units);
    // The unit is chosen from the floating number but the digits come from the exact value: 47000
    // ohm is {47, -3}, and a step of 10^3 makes it {47, 0}.
    std::string number =
        ToText(Decimal{reading.value.units, reading.value.scale + ExponentOf(step)}, 2);
    // Short numbers are filled up with blanks on the left to six characters, so that they line up.
    if (number.size() < 6)
        number.insert(0, 6 - number.size(), ' ');
    return number + step.literal;
}

std::string LineText(const PrintedReading &printed) {
    // The pages' line, with every figure of the value.
    const std::string line = LineText(printed.reading);
    // The value's length is found by formatting it once more, so just that part of the line is
    // exchanged. This holds as long as the pages' line begins with the text FormatWithUnit gives.
    const std::size_t value = FormatWithUnit(printed.reading.number, printed.reading.units).size();
    return ValueText(printed) + line.substr(value);
}

namespace {

bool ShowsTolerance(LineStyle style) {
    return style != LineStyle::ValueOnly && style != LineStyle::VoltsOnly;
}

bool ShowsVoltage(LineStyle style) {
    return style == LineStyle::PercentAndVolts || style == LineStyle::VoltsOnly;
}

// How many of a code's facts besides its value a line shows.
int Shown(LineStyle style) {
    // Gives 2 for C3's style, 1 for C4's and 0 for C1's; ColourPages sorts by it.
    return (ShowsTolerance(style) ? 1 : 0) + (ShowsVoltage(style) ? 1 : 0);
}

} // namespace

std::vector<ColourMatch> ColourPages(const PrintedReading &printed) {
    const Reading &reading = printed.reading;
    // A tolerance printed in the code goes before the usual one of its scheme. It stays empty when
    // there is neither.
    std::optional<Tolerance> tolerance;
    if (reading.tolerance.kind != Tolerance::Kind::None)
        tolerance = reading.tolerance;
    else if (printed.usualTolerance.kind != Tolerance::Kind::None)
        tolerance = printed.usualTolerance;
    std::vector<ColourMatch> whole, valueOnly;
    for (const PageInfo &page : Pages) {
        if (page.family != printed.kind || TakesPrintedCode(page))
            continue;
        // The page's base unit over the code's: uF over pF on C4.
        const int shift = page.baseUnit == BaseUnit(printed.kind) ? 0 : 6;
        // The search works in hundredths of the page's unit. On C4, 100000 pF is {1, -5}, which
        // the shift makes {1, 1}, or 0.1 uF. A page for which there is no such figure is passed
        // over.
        const auto hundredths = UnitsAt({reading.value.units, reading.value.scale + shift}, 2);
        if (!hundredths)
            continue;
        const LineStyle style = page.style;
        const bool showsTolerance = ShowsTolerance(style);
        const bool showsVoltage = ShowsVoltage(style);
        // A printed code gives no temperature coefficient, so a page whose line shows one cannot
        // be a whole match.
        const bool showsCoefficient =
            style == LineStyle::PercentAndTC || style == LineStyle::PlusMinusAndPpm;
        // Whole when the line shows what the code says and nothing it does
        // not; else the selection keeps as much of it as the page has.
        const bool mayBeWhole = !showsCoefficient && (!showsTolerance || tolerance) &&
                                (!showsVoltage || reading.voltage);
        std::optional<Selection> found;
        // Stays false unless the first try succeeds, the one that leaves nothing out.
        bool complete = false;
        // The tries go from strict to loose: tolerance and voltage, tolerance alone, voltage
        // alone, then the bare value. The order decides what is given up first, which is the
        // voltage.
        for (const bool withTolerance : {true, false})
            for (const bool withVoltage : {true, false}) {
                Query query;
                query.value = Normalized(Decimal{*hundredths, 2});
                if (withTolerance && showsTolerance)
                    query.tolerance = tolerance;
                if (withVoltage && showsVoltage)
                    query.voltage = reading.voltage;
                // The first try that finds something is kept, so a looser one cannot replace it.
                if (found)
                    continue;
                if (const std::vector<Selection> all = Find(page, query); !all.empty()) {
                    // Several selections may give the same line; the first in Find's order stands
                    // for the page.
                    found = all.front();
                    complete = withTolerance && withVoltage;
                }
            }
        if (!found)
            continue;
        if (mayBeWhole && complete)
            whole.push_back({&page, *found, true});
        else
            valueOnly.push_back({&page, *found, false});
    }
    // The lines that show most of the code first: C3 for 2A104J.
    std::stable_sort(whole.begin(), whole.end(), [](const ColourMatch &a, const ColourMatch &b) {
        // The sort is stable, so pages that show equally much stay in the order of Pages.
        return Shown(a.page->style) > Shown(b.page->style);
    });
    // Partial matches go behind the whole ones, so the first entry is a whole match whenever there
    // is one.
    whole.insert(whole.end(), valueOnly.begin(), valueOnly.end());
    return whole;
}

Details Describe(const PrintedReading &printed) {
    // The general description comes first; its line is then replaced by the one that keeps every
    // figure of the value.
    Details details = Describe(printed.reading, BaseUnit(printed.kind));
    details.line = LineText(printed);
    // Set for a third digit of 8 or 9 alone, as in "478", which is 0.47 pF here.
    if (printed.c5Differs)
        details.chartNotes.push_back(*printed.c5Differs == ChartNote::ThirdDigit8
                                         ? ChartNote::C5ReadsThirdDigit8
                                         : ChartNote::C5ReadsThirdDigit9);
    return details;
}

} // namespace tavrix::codes
