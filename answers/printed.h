// A code printed on a part, answered: its reading, line, details in words
// and the colour pages that give its value, or why it is no code.
#pragma once

#include "codes/printed.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::answers {

struct PrintedOutcome {
    std::optional<codes::PrintedReading> reading;
    codes::Family kind = codes::Family::Resistor; // what it was read as, or asked to be
    std::string error;                            // why it is no code; empty when read
    codes::Details facts;                         // with a reading: the line and what it means
    std::vector<std::string> details;             // in words, a line each
    std::vector<std::string> notes;
    std::vector<codes::ColourMatch> pages; // whole matches first, then page order
};

// The code read as that kind, or, without one, as the one kind that
// reads it.
PrintedOutcome ReadPrinted(std::optional<codes::Family> kind, std::string_view code,
                           codes::ColourNameTable names);

// As typed in a field beside a kind box: the code alone settles the kind
// where only one kind reads it; otherwise the chosen kind reads it.
PrintedOutcome ReadFollowingCode(codes::Family chosen, std::string_view code,
                                 codes::ColourNameTable names);

// The line a field shows: the reading's, "Not a printed code: ..." or
// nothing for no code at all.
std::string ShownLine(const PrintedOutcome &outcome, std::string_view code);

} // namespace tavrix::answers
