#include "codes.h"

#include <algorithm>
#include <charconv>
#include <clocale>

namespace tavrix::codes {

long double DigitNumber(BandSelection digits) {
    long double number = 0;
    for (int digit : digits)
        number = number * 10 + digit;
    return number;
}

long double PowerOfTen(int exponent) {
    // Repeated multiplication by ten stays exact where pow() need not.
    long double power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

std::string FormatNumber(long double value) {
    constexpr std::size_t Field = 6;
    char digits[64];
    const auto end =
        std::to_chars(std::begin(digits), std::end(digits), value, std::chars_format::fixed, 2).ptr;
#ifdef _WIN32
    // MinGW-w64's libstdc++ formats long double through the C run-time's
    // printf, which takes its decimal point from the C locale.
    std::replace(std::begin(digits), end, *std::localeconv()->decimal_point, '.');
#endif
    const std::size_t length = std::size_t(end - digits);
    std::string text(length < Field ? Field - length : 0, ' ');
    text.append(digits, length);
    return text;
}

std::string FormatWithUnit(long double value, std::span<const UnitStep> steps,
                           StepBoundary boundary) {
    const auto takes = [&](const UnitStep &step) {
        return boundary == StepBoundary::Inclusive ? value >= step.factor : value > step.factor;
    };
    const UnitStep *chosen = &steps.back();
    for (const UnitStep &step : steps.first(steps.size() - 1))
        if (takes(step)) {
            chosen = &step;
            break;
        }
    return FormatNumber(value / chosen->factor) + chosen->literal;
}

long double ApplySilverGoldMultiplier(long double value, int index) {
    switch (index) {
    case 0:
        return value / 100;
    case 1:
        return value / 10;
    default:
        return value * PowerOfTen(index - 2);
    }
}

} // namespace tavrix::codes
