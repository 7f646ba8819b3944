#include "diodes.h"

#include "bandlists.h"

#include <array>

namespace tavrix::codes {
namespace {

constexpr BandList Suffix{SuffixLetters, 9};

constexpr std::array D1Bands{FirstDigitBand, DigitBand, Suffix};
constexpr std::array D2Bands{FirstDigitBand, DigitBand, DigitBand, Suffix};
constexpr std::array D3Bands{FirstDigitBand, DigitBand, DigitBand, DigitBand, Suffix};

// "1N", a digit per band but the last, then the last band's letter if any.
std::string TypeNumber(BandSelection bands) {
    std::string text = "1N";
    for (int digit : bands.first(bands.size() - 1))
        text += char('0' + digit);
    const int suffix = bands.back();
    if (suffix >= 0 && std::size_t(suffix) < SuffixLetters.size())
        text += SuffixLetters[std::size_t(suffix)].meaning.text;
    return text;
}

} // namespace

std::string DecodeD1(DecodeRun &, BandSelection bands) {
    return TypeNumber(bands);
}
std::string DecodeD2(DecodeRun &, BandSelection bands) {
    return TypeNumber(bands);
}
std::string DecodeD3(DecodeRun &, BandSelection bands) {
    return TypeNumber(bands);
}

const PageCode D1Page{D1Bands, DecodeD1};
const PageCode D2Page{D2Bands, DecodeD2};
const PageCode D3Page{D3Bands, DecodeD3};

} // namespace tavrix::codes
