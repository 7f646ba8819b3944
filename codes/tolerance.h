// A tolerance as the lines show it, and the tables' tolerance figures.
#pragma once

#include "decimal.h"

#include <cstdint>
#include <string>

namespace tavrix::codes {

// A tolerance as lines show it: symmetric or not, in per cent or picofarads.
// Amounts in thousandths of the unit. Unknown is C2's "-%".
struct Tolerance {
    enum class Kind : std::uint8_t { None, Unknown, Percent, Picofarad };
    Kind kind = Kind::None;
    std::int64_t minus = 0;
    std::int64_t plus = 0;
    friend bool operator==(const Tolerance &, const Tolerance &) = default;
};

// A tolerance figure of the tables: "5" per cent, or "-" for unknown.
constexpr Tolerance PercentOf(const char *figure) {
    if (figure[0] == '-' && figure[1] == '\0')
        return {Tolerance::Kind::Unknown};
    const std::int64_t amount = *UnitsAt(DecimalOf(figure), 3);
    return {Tolerance::Kind::Percent, amount, amount};
}

// "5%", "0.25pF", "-20% +80%", "-%"; "" for None.
std::string ToText(const Tolerance &tolerance);

} // namespace tavrix::codes
