#include "explain.h"

#include "resourcestrings.h"

#include "codes/text.h"

#include <array>

namespace tavrix::frmmain {
namespace {

std::string Text(Rs id, std::initializer_list<std::string_view> args = {}) {
    return Substitute(ResourceText(id), args);
}

} // namespace

std::string Substitute(std::string_view pattern, std::initializer_list<std::string_view> args) {
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        const char c = pattern[at];
        if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' &&
            pattern[at + 1] <= '9' && std::size_t(pattern[at + 1] - '1') < args.size()) {
            text += args.begin()[pattern[at + 1] - '1'];
            ++at;
        } else {
            text += c;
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
        return Text(Rs::QueryUnknownLetter, {error.letter, error.text});
    case Kind::NotAValue:
        return Text(Rs::QueryNotAValue, {error.text});
    case Kind::NotATypeNumber:
        return Text(Rs::QueryNotATypeNumber, {error.text});
    case Kind::NoTolerance:
        return Text(Rs::QueryNoTolerance, {error.page});
    case Kind::NoCoefficient:
        return Text(Rs::QueryNoCoefficient, {error.page});
    case Kind::NoVoltage:
        return Text(Rs::QueryNoVoltage, {error.page});
    case Kind::NotATolerance:
        return Text(Rs::QueryNotATolerance, {error.text});
    case Kind::NotACoefficient:
        return Text(Rs::QueryNotACoefficient, {error.text});
    case Kind::NothingAfterTC:
        return Text(Rs::QueryNothingAfterTC);
    case Kind::TwoCoefficients:
        return Text(Rs::QueryTwoCoefficients, {error.text});
    case Kind::TwoVoltages:
        return Text(Rs::QueryTwoVoltages, {error.text});
    case Kind::NotAToleranceLetter:
        return Text(Rs::QueryNotAToleranceLetter, {error.text, error.letter, error.letters});
    }
    return {};
}

std::string UnreadableText(const codes::Unreadable &why, codes::ColourNameTable names) {
    constexpr std::array<Rs, 3> Digits{Rs::UnreadableFirstDigit, Rs::UnreadableSecondDigit,
                                       Rs::UnreadableThirdDigit};
    static_assert(Digits.size() >= 3, "R3 and R4 have three digit bands");
    const std::string &colour = names[why.colour];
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
    }
    return {};
}

std::vector<std::string> DetailLines(const codes::PageInfo &page, const codes::Details &details,
                                     codes::ColourNameTable names) {
    using codes::Tolerance;
    std::vector<std::string> lines;
    if (!details.numeric) {
        lines.push_back(Text(Rs::DetailRangeTypeNumber));
    } else if (details.lineMin) {
        lines.push_back(Text(Rs::DetailRange, {codes::ToText(*details.lineMin, 2),
                                               codes::ToText(*details.lineMax, 2), details.unit}));
    } else if (details.tolerance.kind == Tolerance::Kind::Unknown) {
        lines.push_back(Text(Rs::DetailRangeUnknown));
    } else {
        lines.push_back(Text(Rs::DetailRangeNone));
    }
    if (details.seriesApply) {
        std::vector<std::string> series(details.series.begin(), details.series.end());
        lines.push_back(Text(Rs::DetailSeries, {series.empty() ? Text(Rs::DetailSeriesNone)
                                                               : codes::Joined(series, ", ")}));
    }
    if (details.reversed) {
        std::vector<std::string> items;
        for (std::size_t band = 0; band < details.reversed->size(); ++band)
            items.push_back(codes::ItemText(page, band, (*details.reversed)[band], names));
        lines.push_back(Text(Rs::DetailReversed,
                             {codes::Joined(items, ", "), codes::Trim(details.reversedLine)}));
    } else if (details.unreadable) {
        lines.push_back(Text(Rs::DetailUnreadable, {UnreadableText(*details.unreadable, names)}));
    }
    for (codes::ChartNote note : details.chartNotes)
        lines.push_back(Text(Rs::DetailNote, {NoteText(note)}));
    return lines;
}

} // namespace tavrix::frmmain
