// What the core says about a line or a query, in words: the find's errors
// and the details of a line. The current resource strings give the words,
// so the window speaks its language and the command line English.
#pragma once

#include "codes/details.h"
#include "codes/printed.h"
#include "codes/query.h"

#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::strings {

// The pattern with %1 to %9 replaced by the arguments in one pass: what an
// argument brings is never read as a placeholder. A placeholder without
// its argument stays as it is.
std::string Substitute(std::string_view pattern, std::span<const std::string_view> args);
inline std::string Substitute(std::string_view pattern,
                              std::initializer_list<std::string_view> args) {
    return Substitute(pattern, std::span(args.begin(), args.size()));
}

// Why a text is not a query.
std::string QueryErrorText(const codes::QueryError &error);

// Why a selection cannot be read from the other end: "gold would become
// the first digit".
std::string UnreadableText(const codes::Unreadable &why, codes::ColourNameTable names);

// A chart note in words.
std::string NoteText(codes::ChartNote note);

// The details as plain text lines, each without its newline: the range,
// the E-series, the nearest standard values, the reading from the other end
// and the chart notes. The names give the reversed reading's items.
std::vector<std::string> DetailLines(const codes::PageInfo &page, const codes::Details &details,
                                     codes::ColourNameTable names);

// A printed code's, from its details and colour pages: how it was read,
// the range, E-series and nearest values, its usual tolerance, the colour
// pages that give its value and the notes.
std::vector<std::string> DetailLines(const codes::PrintedReading &printed,
                                     const codes::Details &details,
                                     std::span<const codes::ColourMatch> matches,
                                     codes::ColourNameTable names);

// Why a text is not a printed code.
std::string PrintedErrorText(const codes::PrintedError &error);

// "resistor"; "three digits: two significant digits and a power of ten...".
std::string KindText(codes::Family kind);
std::string SchemeText(codes::Scheme scheme);

} // namespace tavrix::strings
