/*
 * Turns the errors, notes and readings of the codes library into sentences. A switch or a test
 * picks the resource string, and Text fills its placeholders through Substitute. The typed text,
 * code and letter held in an error go through Echoed before they enter a sentence. The two
 * DetailLines share ValueLines and AddNotes, so a colour page and a printed code describe range,
 * series and notes alike. Nothing is kept between calls, and an error of kind None gives an empty
 * string.
 */
#include "explain.h"

#include "echoed.h"
#include "pagetexts.h"
#include "resourcestrings.h"

#include "codes/text.h"
#include "i18n/placeholders.h"

#include <array>

namespace tavrix::strings {
namespace {

// The arguments are views, often of temporaries such as the result of Echoed. Those live until the
// caller's full expression ends, and by then Substitute has copied them into the string returned
// here.
std::string Text(Rs id, std::initializer_list<std::string_view> args = {}) {
    return Substitute(ResourceText(id), args);
}

} // namespace

// Goes through the pattern once and never looks at inserted text again, so something like a
// placeholder in what the user typed is shown as it is.
std::string Substitute(std::string_view pattern, std::span<const std::string_view> args) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (const int number = i18n::PlaceholderAt(pattern, at);
            number != 0 && std::size_t(number) <= args.size()) {
            // Placeholders count from 1, so number 1 takes args[0]. The extra step together with
            // the loop's own passes both characters of the placeholder.
            text += args[std::size_t(number) - 1];
            ++at;
        } else {
            // A placeholder with a number beyond the arguments ends up here too and stays visible:
            // with two arguments, number 3 is copied unchanged.
            text += pattern[at];
        }
    }
    return text;
}

std::string QueryErrorText(const codes::QueryError &error) {
    using Kind = codes::QueryError::Kind;
    switch (error.kind) {
    case Kind::None:
        return {};
    case Kind::NoValue:
        return Text(Rs::QueryNoValue);
    case Kind::UnknownMultiplierLetter:
        // The order of the arguments decides which placeholder each one fills: the letter is
        // number 1 here and the whole text number 2.
        return Text(Rs::QueryUnknownLetter, {Echoed(error.letter), Echoed(error.text)});
    case Kind::NotAValue: {
        const codes::PageInfo *page = codes::FindPage(error.page);
        // The example comes from the page asked about; where no page is found, "4k7" takes its
        // place, so the sentence is never without one.
        const std::string_view example = page ? TextsOf(page->id).example : "4k7";
        // Only the example's first word is shown, and the index is not checked, so a page's
        // example must hold at least one word.
        return Text(Rs::QueryNotAValue, {Echoed(error.text), codes::Words(example)[0]});
    }
    case Kind::NotATypeNumber:
        return Text(Rs::QueryNotATypeNumber, {Echoed(error.text)});
    case Kind::NoTolerance:
        return Text(Rs::QueryNoTolerance, {error.page});
    case Kind::NoCoefficient:
        return Text(Rs::QueryNoCoefficient, {error.page});
    case Kind::NoVoltage:
        return Text(Rs::QueryNoVoltage, {error.page});
    case Kind::NotATolerance:
        return Text(Rs::QueryNotATolerance, {Echoed(error.text)});
    case Kind::NotACoefficient:
        return Text(Rs::QueryNotACoefficient, {Echoed(error.text)});
    case Kind::NothingAfterTC:
        return Text(Rs::QueryNothingAfterTC);
    case Kind::TwoCoefficients:
        return Text(Rs::QueryTwoCoefficients, {Echoed(error.text)});
    case Kind::TwoVoltages:
        return Text(Rs::QueryTwoVoltages, {Echoed(error.text)});
    case Kind::NotAToleranceLetter:
        // Here the whole text comes first and the letter second, the other way round from the
        // unknown multiplier letter above.
        return Text(Rs::QueryNotAToleranceLetter,
                    {Echoed(error.text), Echoed(error.letter), error.letters});
    }
    // The switch has no default label, so a compiler that warns about unhandled enumerators can
    // point out a new kind. Without a case of its own, it would end here as an empty message.
    return {};
}

std::string UnreadableText(const codes::Unreadable &why, codes::ColourNameTable names) {
    constexpr std::array<Rs, 3> Digits{Rs::UnreadableFirstDigit, Rs::UnreadableSecondDigit,
                                       Rs::UnreadableThirdDigit};
    static_assert(Digits.size() >= 3, "R3 and R4 have three digit bands");
    const std::string &colour = names[why.colour];
    // Bands count from 0. A digit in band 1 is called the second digit, while a band that is no
    // digit, or a digit beyond the third, is given by its position: band 3 becomes "4". The size
    // test also keeps the index inside the array.
    if (why.digit && why.band < Digits.size())
        return Text(Digits[why.band], {colour});
    return Text(Rs::UnreadableBand, {colour, std::to_string(why.band + 1)});
}

std::string NoteText(codes::ChartNote note) {
    switch (note) {
    case codes::ChartNote::ThirdDigit8:
        return Text(Rs::NoteThirdDigit8);
    case codes::ChartNote::ThirdDigit9:
        return Text(Rs::NoteThirdDigit9);
    case codes::ChartNote::C5ReadsThirdDigit8:
        return Text(Rs::NoteC5ReadsThirdDigit8);
    case codes::ChartNote::C5ReadsThirdDigit9:
        return Text(Rs::NoteC5ReadsThirdDigit9);
    case codes::ChartNote::C2TolerancePicofarads:
        return Text(Rs::NoteC2TolerancePicofarads);
    case codes::ChartNote::C2NoTolerance:
        return Text(Rs::NoteC2NoTolerance);
    case codes::ChartNote::C3DotsOneColourOn:
        return Text(Rs::NoteC3DotsOneColourOn);
    }
    return {};
}

std::string PrintedErrorText(const codes::PrintedError &error) {
    using Problem = codes::PrintedError::Kind;
    using codes::Family;
    // Whatever is neither resistor nor capacitor takes the inductor's string, so a further family
    // needs a branch of its own before it is passed in.
    const auto byKind = [](Family kind, Rs resistor, Rs capacitor, Rs inductor) {
        return kind == Family::Resistor    ? resistor
               : kind == Family::Capacitor ? capacitor
                                           : inductor;
    };
    // "a capacitor (100.00 nF)"
    const auto reads = [&](const codes::PrintedReading &printed) {
        // The value goes between other words, so blanks around it are cut. It is held as a string
        // of its own because the text it was trimmed from may be gone after this statement.
        const std::string value(codes::Trim(codes::ValueText(printed)));
        return Text(byKind(printed.kind, Rs::PrintedAsResistor, Rs::PrintedAsCapacitor,
                           Rs::PrintedAsInductor),
                    {value});
    };
    // Made once for all the cases below; each message that takes arguments has it as the first.
    const std::string code = Echoed(error.code);
    switch (error.kind) {
    case Problem::None:
        return {};
    case Problem::NoCode:
        return Text(Rs::PrintedNoCode);
    case Problem::TooLong:
        return Text(Rs::PrintedTooLong, {code});
    case Problem::NotEia96Letter:
        return Text(Rs::PrintedNotEia96Letter, {code, Echoed(error.letter), error.list});
    case Problem::Eia96Range:
        return Text(Rs::PrintedEia96Range, {code});
    case Problem::TwoDecimalMarks:
        return Text(Rs::PrintedTwoDecimalMarks, {code});
    case Problem::NotAResistorCode:
        return Text(Rs::PrintedNotAResistorCode, {code});
    case Problem::ResistorLength:
        return Text(Rs::PrintedResistorLength, {code});
    case Problem::NotAToleranceLetter:
        return Text(Rs::PrintedNotAToleranceLetter, {code, Echoed(error.letter), error.list});
    case Problem::NotACapacitorCode:
        return Text(Rs::PrintedNotACapacitorCode, {code});
    case Problem::CapacitorWords:
        return Text(Rs::PrintedCapacitorWords, {code});
    case Problem::TwoVoltages:
        return Text(Rs::PrintedTwoVoltages, {code});
    case Problem::NotAVoltageCode:
        return Text(Rs::PrintedNotAVoltageCode, {code, Echoed(error.letter), error.list});
    case Problem::NotAnInductorCode:
        return Text(Rs::PrintedNotAnInductorCode, {code});
    case Problem::InductorPoint:
        return Text(Rs::PrintedInductorPoint, {code});
    case Problem::OneWord:
        // Only the inductor has its own wording; any other family asked for gets the resistor's.
        return Text(error.asked == Family::Inductor ? Rs::PrintedInductorOneWord
                                                    : Rs::PrintedResistorOneWord,
                    {code});
    case Problem::OtherKind:
        // The sentence is chosen by the family asked for, while the reading put into it names the
        // family the code does fit. Only the first reading is told, and with none the place is
        // left empty rather than indexing an empty list.
        return Text(byKind(error.asked, Rs::PrintedNotResistorReadsAs,
                           Rs::PrintedNotCapacitorReadsAs, Rs::PrintedNotInductorReadsAs),
                    {code, error.readings.empty() ? std::string() : reads(error.readings[0])});
    case Problem::Ambiguous: {
        // "a, b or c"
        std::string ways;
        for (std::size_t i = 0; i < error.readings.size(); ++i) {
            const std::string way = reads(error.readings[i]);
            // For readings a, b and c, the text grows from "a" to "a, b", and the last step hands
            // "a, b" and "c" to the resource string that joins them with its "or". Two readings go
            // straight to that string. A single one stays as it is, because the first position is
            // tested before the last.
            if (i == 0)
                ways = way;
            else if (i + 1 == error.readings.size())
                ways = Text(Rs::PrintedListOr, {ways, way});
            else
                ways += ", " + way;
        }
        return Text(Rs::PrintedAmbiguous, {code, ways});
    }
    case Problem::NotAPrintedCode:
        return Text(Rs::PrintedNotAPrintedCode, {code});
    }
    return {};
}

std::string KindText(codes::Family kind) {
    switch (kind) {
    case codes::Family::Resistor:
        return Text(Rs::KindResistor);
    case codes::Family::Capacitor:
        return Text(Rs::KindCapacitor);
    case codes::Family::Inductor:
        return Text(Rs::KindInductor);
    case codes::Family::Diode:
        break; // no printed code
    }
    return {};
}

std::string SchemeText(codes::Scheme scheme) {
    using codes::Scheme;
    switch (scheme) {
    case Scheme::ThreeDigits:
        return Text(Rs::SchemeThreeDigits);
    case Scheme::FourDigits:
        return Text(Rs::SchemeFourDigits);
    case Scheme::Eia96:
        return Text(Rs::SchemeEia96);
    case Scheme::CapacitorDigits:
        return Text(Rs::SchemeCapacitorDigits);
    case Scheme::CapacitorValue:
        return Text(Rs::SchemeCapacitorValue);
    case Scheme::CapacitorMicro:
        return Text(Rs::SchemeCapacitorMicro);
    case Scheme::InductorDigits:
        return Text(Rs::SchemeInductorDigits);
    case Scheme::InductorNanohenry:
        return Text(Rs::SchemeInductorNanohenry);
    case Scheme::WrittenValue:
        return Text(Rs::SchemeWrittenValue);
    case Scheme::LetterAsPoint:
        return Text(Rs::SchemeLetterAsPoint);
    }
    return {};
}

namespace {

// The range, the E-series and the nearest standard values of a numeric
// line; that a type number has none.
std::vector<std::string> ValueLines(const codes::Details &details) {
    using codes::Tolerance;
    std::vector<std::string> lines;
    // Exactly one of these four lines is added, so the result is never empty and begins with the
    // range. The order matters: a type number is sorted out before its limits or tolerance are
    // looked at.
    if (!details.numeric) {
        lines.push_back(Text(Rs::DetailRangeTypeNumber));
    } else if (details.lineMin) {
        // Only lineMin is tested, yet both limits are read, so the two must be set together.
        lines.push_back(Text(Rs::DetailRange, {codes::ToText(*details.lineMin, 2),
                                               codes::ToText(*details.lineMax, 2), details.unit}));
    } else if (details.reading.tolerance.kind == Tolerance::Kind::Unknown) {
        lines.push_back(Text(Rs::DetailRangeUnknown));
    } else {
        lines.push_back(Text(Rs::DetailRangeNone));
    }
    if (details.seriesApply) {
        std::vector<std::string> series(details.series.begin(), details.series.end());
        // An empty series still gives a line, with the text for none, whereas an empty list of
        // nearest values further down gives no line at all.
        lines.push_back(Text(Rs::DetailSeries, {series.empty() ? Text(Rs::DetailSeriesNone)
                                                               : codes::Joined(series, ", ")}));
    }
    std::vector<std::string> nearest;
    for (const codes::NearestInSeries &row : details.nearest)
        nearest.push_back(Text(Rs::DetailNearestRow, {row.series, codes::ToText(row.below, 2),
                                                      codes::ToText(row.above, 2), details.unit}));
    if (!nearest.empty())
        lines.push_back(Text(Rs::DetailNearest, {codes::Joined(nearest, "; ")}));
    return lines;
}

std::string ItemsOf(const codes::PageInfo &page, const codes::Selection &selection,
                    codes::ColourNameTable names) {
    return codes::Joined(codes::SelectionTexts(page, selection, names), ", ");
}

// One line for each note, in the order they are held. Both callers do this last, so the notes
// close the list.
void AddNotes(std::vector<std::string> &lines, const codes::Details &details) {
    for (codes::ChartNote note : details.chartNotes)
        lines.push_back(Text(Rs::DetailNote, {NoteText(note)}));
}

} // namespace

std::vector<std::string> DetailLines(const codes::PageInfo &page, const codes::Details &details,
                                     codes::ColourNameTable names) {
    std::vector<std::string> lines = ValueLines(details);
    // The reversed reading goes first: if the details hold both, the unreadable band is not
    // mentioned.
    if (details.reversed) {
        lines.push_back(Text(Rs::DetailReversed, {ItemsOf(page, *details.reversed, names),
                                                  codes::Trim(details.reversedLine)}));
    } else if (details.unreadable) {
        lines.push_back(Text(Rs::DetailUnreadable, {UnreadableText(*details.unreadable, names)}));
    }
    AddNotes(lines, details);
    return lines;
}

std::vector<std::string> DetailLines(const codes::PrintedReading &printed,
                                     const codes::Details &details,
                                     std::span<const codes::ColourMatch> matches,
                                     codes::ColourNameTable names) {
    using codes::Tolerance;
    std::vector<std::string> lines{
        Text(Rs::PrintedReadAs, {KindText(printed.kind), SchemeText(printed.scheme)})};
    // The list returned by ValueLines lives as long as the loop, and nothing else uses it, so its
    // strings can be moved out.
    for (std::string &line : ValueLines(details))
        lines.push_back(std::move(line));
    // The usual tolerance is told only if the code states none and a usual one is known. A
    // tolerance of kind Unknown is not None, so it does not bring up this line.
    if (printed.reading.tolerance.kind == Tolerance::Kind::None &&
        printed.usualTolerance.kind != Tolerance::Kind::None)
        lines.push_back(Text(Rs::PrintedUsualTolerance, {codes::ToText(printed.usualTolerance)}));
    if (printed.notATolerance)
        lines.push_back(Text(Rs::PrintedNotATolerance, {std::string(1, *printed.notATolerance)}));
    // Goes one level deep: other readings that these might hold themselves are not listed.
    for (const codes::PrintedReading &other : printed.otherReadings)
        lines.push_back(Text(Rs::PrintedAlsoReads,
                             {codes::Trim(codes::ValueText(other)), SchemeText(other.scheme)}));
    for (const codes::ColourMatch &match : matches) {
        // A page that cannot show what the code says gives the value alone.
        const codes::Reading reading = codes::Read(*match.page, match.selection);
        lines.push_back(
            match.whole
                ? Text(Rs::PrintedColourPage,
                       {match.page->caption, ItemsOf(*match.page, match.selection, names),
                        codes::Trim(codes::LineText(reading))})
                : Text(Rs::PrintedSameValue,
                       {match.page->caption, ItemsOf(*match.page, match.selection, names),
                        codes::Trim(codes::FormatWithUnit(reading.number, reading.units))}));
    }
    // Said outright, so that a code without any matching colour page does not just end in silence.
    if (matches.empty())
        lines.push_back(Text(Rs::PrintedNoColourPage));
    AddNotes(lines, details);
    return lines;
}

} // namespace tavrix::strings
