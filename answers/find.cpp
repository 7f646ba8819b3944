/*
 * Looks up the selections that show a typed value and puts the result in words. FindValue stops at
 * a parse error and asks for nearest values only when nothing matches. FindStatus tests the
 * outcome in that same order, so error, matches and nearest are never mixed in one status.
 */
#include "find.h"

#include "codes/find.h"
#include "codes/query.h"
#include "codes/text.h"
#include "strings/explain.h"
#include "strings/pagetexts.h"
#include "strings/resourcestrings.h"

namespace tavrix::answers {
namespace {

using strings::Rs;

std::string Text(Rs id, std::initializer_list<std::string_view> args) {
    return strings::Substitute(strings::ResourceText(id), args);
}

// The value with no-break spaces: its number and unit stay together.
std::string Unbroken(std::string_view value) {
    std::string kept;
    // Each space becomes the two UTF-8 bytes of a no-break space; the plain space after a joining
    // comma is added later and can still wrap.
    for (char c : value)
        kept += c == ' ' ? std::string("\xc2\xa0") : std::string(1, c);
    return kept;
}

} // namespace

FindOutcome FindValue(const codes::PageInfo &page, std::string_view text) {
    FindOutcome outcome;
    const codes::ParsedQuery parsed = codes::ParseQuery(page, text);
    if (!parsed.query) {
        outcome.error = strings::QueryErrorText(parsed.error);
        return outcome;
    }
    outcome.matches = codes::Find(page, *parsed.query);
    if (outcome.matches.empty())
        outcome.nearest = codes::NearestValues(page, *parsed.query);
    return outcome;
}

std::vector<std::string> FindStatus(const FindOutcome &outcome) {
    if (!outcome.error.empty())
        return {Text(Rs::NotAValue, {outcome.error})};
    if (!outcome.matches.empty())
        return {};
    std::vector<std::string> status{strings::ResourceText(Rs::NoMatch)};
    std::vector<std::string> nearest;
    for (const std::string &value : outcome.nearest)
        nearest.push_back(Unbroken(value));
    // Nearest values can be missing, as for 1N4148 on D1; the no-match line then stands alone.
    if (!nearest.empty())
        status.push_back(Text(Rs::Nearest, {codes::Joined(nearest, ", ")}));
    return status;
}

std::string MatchText(std::size_t match, std::size_t count) {
    return Text(Rs::MatchOf, {std::to_string(match + 1), std::to_string(count)});
}

std::string FindHint(codes::PageId page) {
    return Text(Rs::FindPlaceholder, {strings::TextsOf(page).example});
}

} // namespace tavrix::answers
