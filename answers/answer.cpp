/*
 * Gathers what can be said of one selection into an Answer. Describe's facts come early because
 * the details, the notes and the choice between a reversed reading and the reason for none all
 * draw on them.
 */
#include "answer.h"

#include "strings/explain.h"

namespace tavrix::answers {

Answer AnswerFor(const codes::PageInfo &page, codes::BandSelection selection,
                 codes::ColourNameTable names) {
    Answer answer;
    // Only the address is kept, so the page must outlive the answer.
    answer.page = &page;
    answer.selection.assign(selection.begin(), selection.end());
    answer.items = codes::SelectionTexts(page, answer.selection, names);
    answer.facts = codes::Describe(page, selection);
    answer.details = strings::DetailLines(page, answer.facts, names);
    for (codes::ChartNote note : answer.facts.chartNotes)
        answer.notes.push_back(strings::NoteText(note));
    if (answer.facts.reversed)
        answer.reversedItems = codes::SelectionTexts(page, *answer.facts.reversed, names);
    else if (answer.facts.unreadable)
        answer.unreadable = strings::UnreadableText(*answer.facts.unreadable, names);
    return answer;
}

} // namespace tavrix::answers
