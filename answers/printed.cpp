/*
 * Reads a printed code and words the result. ReadPrinted and ReadFollowingCode differ only in how
 * they settle the kind; both hand the result to OutcomeOf, which fills either the error or the
 * reading with all that is derived from it.
 */
#include "printed.h"

#include "codes/text.h"
#include "strings/explain.h"
#include "strings/resourcestrings.h"

namespace tavrix::answers {
namespace {

PrintedOutcome OutcomeOf(codes::PrintedResult result, codes::Family asked,
                         codes::ColourNameTable names) {
    PrintedOutcome outcome;
    // A failed reading keeps the asked kind; a successful one replaces it with its own.
    outcome.kind = asked;
    if (!result.reading) {
        outcome.error = strings::PrintedErrorText(result.error);
        return outcome;
    }
    const codes::PrintedReading &printed = *result.reading;
    outcome.kind = printed.kind;
    outcome.facts = codes::Describe(printed);
    outcome.pages = codes::ColourPages(printed);
    outcome.details = strings::DetailLines(printed, outcome.facts, outcome.pages, names);
    for (codes::ChartNote note : outcome.facts.chartNotes)
        outcome.notes.push_back(strings::NoteText(note));
    // Moved last, because printed refers to the reading inside result until here.
    outcome.reading = std::move(result.reading);
    return outcome;
}

} // namespace

PrintedOutcome ReadPrinted(std::optional<codes::Family> kind, std::string_view code,
                           codes::ColourNameTable names) {
    return OutcomeOf(codes::Read(kind, code), kind.value_or(codes::Family::Resistor), names);
}

PrintedOutcome ReadFollowingCode(codes::Family chosen, std::string_view code,
                                 codes::ColourNameTable names) {
    codes::PrintedResult result = codes::Read(std::nullopt, code);
    // The chosen kind gets its turn when the first reading failed but listed kinds, or when the
    // code is blank. Any other failure keeps the error found without a kind.
    if (!result.reading && (!result.kinds.empty() || codes::Trim(code).empty()))
        result = codes::Read(chosen, code);
    return OutcomeOf(std::move(result), chosen, names);
}

std::string ShownLine(const PrintedOutcome &outcome, std::string_view code) {
    if (outcome.reading)
        return outcome.facts.line;
    if (codes::Trim(code).empty())
        return {};
    return strings::Substitute(strings::ResourceText(strings::Rs::NotAPrintedCode),
                               {outcome.error});
}

} // namespace tavrix::answers
