// The printed-code reader of SMD resistors, capacitors and inductors, with
// each kind and without: a code that reads gives a value that the same
// code reads again identically, as its own kind too; a code reads or says
// why not; the colour pages it names show its value on their lines.
#include "checks.h"

#include "codes/printed.h"

#include <cstdint>
#include <optional>
#include <string_view>

using namespace tavrix::codes;
using fuzz::Require;

namespace {

// The power of ten of a base unit, so that C4's microfarads compare with
// a printed code's picofarads.
int UnitExponent(std::string_view unit) {
    return unit == "pF" ? -12 : unit == "uF" || unit == "uH" ? -6 : 0;
}

bool SameReading(const PrintedReading &a, const PrintedReading &b) {
    return a.kind == b.kind && a.scheme == b.scheme &&
           Normalized(a.reading.value) == Normalized(b.reading.value) &&
           a.reading.tolerance == b.reading.tolerance && a.reading.voltage == b.reading.voltage &&
           a.usualTolerance == b.usualTolerance && a.c5Differs == b.c5Differs;
}

void Check(std::optional<Family> kind, std::string_view input) {
    const PrintedResult result = Read(kind, input);
    Require(result.reading.has_value() == (result.error.kind == PrintedError::Kind::None),
            "a reading or an error", input);
    if (!result.reading)
        return;
    const PrintedReading &printed = *result.reading;
    Require(!kind || printed.kind == *kind, "the kind asked for", input);
    Require(printed.reading.value.units >= 0, "a value is not negative", input);
    Require(!LineText(printed).empty(), "a line", input);

    // The code as read reads again the same, with its kind and, where the
    // code alone settled it, without.
    const PrintedResult again = Read(printed.kind, printed.code);
    Require(again.reading && SameReading(*again.reading, printed),
            "the code reads again the same as its kind", input);
    if (!kind) {
        const PrintedResult settled = Read(std::nullopt, printed.code);
        Require(settled.reading && SameReading(*settled.reading, printed),
                "the code reads again the same without a kind", input);
    }

    // Each colour page it names gives its value.
    const Details details = Describe(printed);
    Require(details.line == LineText(printed), "the details' line is the code's", input);
    for (const ColourMatch &match : ColourPages(printed)) {
        Require(match.selection.size() == BandCount(*match.page), "an item per band", input);
        const Reading shown = Read(*match.page, match.selection);
        const int shift = UnitExponent(match.page->baseUnit) - UnitExponent(BaseUnit(printed.kind));
        Require(Normalized({shown.value.units, shown.value.scale - shift}) ==
                    Normalized(printed.reading.value),
                "a colour page gives the code's value", input);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char *>(data), size);
    Check(std::nullopt, input);
    for (Family kind : PrintedFamilies)
        Check(kind, input);
    return 0;
}
