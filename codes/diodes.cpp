/*
 * Writes a diode's type number into the run's reading and then formats its line from that, so
 * digit items 4, 1, 4, 8 with the no-band item last give "1N4148".
 */
#include "diodes.h"

#include "pages.h"

namespace tavrix::codes {

// DecodeTypeNumber takes D1's style for every diode page, so the three must agree.
static_assert(PageOf(PageId::D1).style == PageOf(PageId::D2).style &&
              PageOf(PageId::D1).style == PageOf(PageId::D3).style);

void DecodeTypeNumber(DecodeRun &run, BandSelection bands) {
    run.reading = Reading{};
    run.reading.style = PageOf(PageId::D1).style; // D1 to D3 alike
    std::string &typeNumber = run.reading.typeNumber;
    typeNumber = "1N";
    for (int digit : bands.first(bands.size() - 1))
        typeNumber += char('0' + digit);
    const int suffix = bands.back();
    if (suffix >= 0 && std::size_t(suffix) < SuffixLetters.size())
        typeNumber += std::get<Suffix>(SuffixLetters[std::size_t(suffix)].meaning).letter;
    run.ResultText = LineText(run.reading); // the run's number stays unused
}

} // namespace tavrix::codes
