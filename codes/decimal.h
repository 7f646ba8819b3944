// Exact decimal numbers: the values of readings, queries and tables.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tavrix::codes {

// An exact decimal number: units x 10^-scale.
struct Decimal {
    std::int64_t units = 0;
    int scale = 0;
    friend bool operator==(const Decimal &, const Decimal &) = default;
};

// The same number with no trailing zero in its units, so that equal
// values compare equal.
constexpr Decimal Normalized(Decimal number) {
    while (number.units != 0 && number.units % 10 == 0) {
        number.units /= 10;
        --number.scale;
    }
    if (number.units == 0)
        number.scale = 0;
    return number;
}

// A decimal text of the tables ("6.3", "-30", "+500", "0.25") as a number,
// at compile time; anything else is not a constant, so a typing slip in a
// table fails the build.
constexpr Decimal DecimalOf(const char *text) {
    Decimal number;
    bool negative = false, point = false, digits = false;
    const char *at = text;
    if (*at == '+' || *at == '-')
        negative = *at++ == '-';
    for (; *at; ++at) {
        if (*at == '.' && !point) {
            point = true;
            continue;
        }
        if (*at < '0' || *at > '9')
            throw "not a decimal number";
        number.units = number.units * 10 + (*at - '0');
        number.scale += point ? 1 : 0;
        digits = true;
    }
    if (!digits)
        throw "not a decimal number";
    if (negative)
        number.units = -number.units;
    return number;
}

// The number in units of 10^-scale; nothing when it has finer digits.
constexpr std::optional<std::int64_t> UnitsAt(Decimal number, int scale) {
    for (; number.scale < scale; ++number.scale)
        number.units *= 10;
    for (; number.scale > scale; --number.scale) {
        if (number.units % 10 != 0)
            return std::nullopt;
        number.units /= 10;
    }
    return number.units;
}

// The same as a whole number, for exact decimals (0 <= exponent <= 18).
constexpr std::int64_t WholePowerOfTen(int exponent) {
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// Full stop, no exponent, trailing zeros dropped but at least minDecimals
// digits after the point. Independent of the locale.
std::string ToText(Decimal number, int minDecimals = 0);

} // namespace tavrix::codes
