#include "codes.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <clocale>
#include <limits>
#include <string_view>
#include <system_error>
#include <utility>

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
    // Room for every finite value: sign, integer digits, point, two decimals.
    std::array<char, std::numeric_limits<long double>::max_exponent10 + 5> digits;
    const auto [end, error] = std::to_chars(digits.data(), digits.data() + digits.size(), value,
                                            std::chars_format::fixed, 2);
    if (error != std::errc())
        return std::string(Field, '#'); // a number that does not fit, never cut
#ifdef _WIN32
    // MinGW-w64's libstdc++ formats long double through the C run-time's
    // printf, which takes its decimal point from the C locale.
    std::replace(digits.data(), end, *std::localeconv()->decimal_point, '.');
#endif
    const std::size_t length = std::size_t(end - digits.data());
    std::string text(length < Field ? Field - length : 0, ' ');
    text.append(digits.data(), length);
    return text;
}

std::string FormatWithUnit(long double value, std::span<const UnitStep> steps) {
    const UnitStep *chosen = &steps.back();
    for (const UnitStep &step : steps.first(steps.size() - 1))
        if (value >= step.factor) {
            chosen = &step;
            break;
        }
    return FormatNumber(value / chosen->factor) + chosen->literal;
}

std::string DecodeLine(const PageCode &page, BandSelection bands) {
    DecodeRun run;
    page.decode(run, bands);
    return std::move(run.ResultText);
}

std::size_t ItemCount(const BandList &band) {
    return band.items.empty() ? band.formItems.size() : band.items.size();
}

const Meaning &ItemMeaning(const BandList &band, std::size_t item) {
    return band.items.empty() ? band.formItems[item].meaning : band.items[item].meaning;
}

std::string MeaningText(const Meaning &meaning) {
    constexpr std::string_view PlusMinus = "\u00b1";
    constexpr std::string_view Times = "\u00d7";
    const auto percent = [&](std::string_view figure) {
        return figure == "-" ? std::string(figure)
                             : std::string(PlusMinus) + std::string(figure) + "%";
    };
    switch (meaning.kind) {
    case Meaning::Digit:
        return std::to_string(meaning.number);
    case Meaning::Multiplier:
        return std::string(Times) +
               (meaning.number < 0 ? "0." + std::string(std::size_t(-meaning.number - 1), '0') + "1"
                                   : "1" + std::string(std::size_t(meaning.number), '0'));
    case Meaning::Percent:
        if (meaning.textUpTo10pF)
            return percent(meaning.text) + " (\u226410 pF: " + percent(meaning.textUpTo10pF) + ")";
        return percent(meaning.text);
    case Meaning::Ppm:
        return std::string(meaning.text) + " ppm";
    case Meaning::Volts:
        return std::string(meaning.text) + " V";
    case Meaning::Letter:
        return meaning.text;
    case Meaning::ToleranceText: {
        constexpr std::string_view Written = "+/- ";
        const std::string_view text = meaning.text;
        return text.starts_with(Written)
                   ? std::string(PlusMinus) + std::string(text.substr(Written.size()))
                   : std::string(text);
    }
    }
    return {};
}

std::string MeaningText(const BandList &band, std::size_t item) {
    return MeaningText(ItemMeaning(band, item));
}

long double ApplyMultiplier(long double value, const Meaning &multiplier) {
    const int exponent = multiplier.number;
    return exponent < 0 ? value / PowerOfTen(-exponent) : value * PowerOfTen(exponent);
}

} // namespace tavrix::codes
